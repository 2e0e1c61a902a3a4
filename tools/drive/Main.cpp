// zendara-drive: the game under a script.
#include "tools/drive/driver/Script.h"

#include <iostream>

int main(int argc, char** argv) {
    SDriveOptions options;
    std::vector<SOption> table = options.game.Table();
    // This row writes through a reference to options, so options must outlive the reading of the
    // command line.
    table.push_back(
        {"--seed", "N", "the seed of the game's random numbers; 1 unless given", [&](std::string_view text) {
             const std::optional<unsigned> seed = ParseNumber<unsigned>(text);
             options.seed = seed.value_or(0);
             return seed.has_value();
         }});
    // waitsForNetwork starts as true, so this switch has to store false.
    table.push_back(Switch("--no-wait", "run on while a request is under way", options.waitsForNetwork, false));
    table.push_back(Switch("--window", "let the mouse take over at the end of the script", options.showsWindow));
    const char* summary = "Plays Zendara by commands from standard input, answering each with a line of JSON.\n"
                          "docs/driver.md lists them. --data is required.";
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, summary, table))
        return *exitCode;

    std::string error;
    const std::unique_ptr<CDriver> driver = CDriver::Launch(options, error);
    if (!driver)
        return Complain(argv[0], error);

    // A command that fails does not end the loop; its answer says so and the next line is read.
    // endl flushes each answer, since a script may wait for it before it sends another command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << RunCommand(*driver, line) << std::endl;

    if (!options.showsWindow)
        std::_Exit(EXIT_SUCCESS); // as a killed process: no screen gets to save on its way out
    // Launch has opened the window already when showsWindow is set, as HandOver requires.
    driver->HandOver();
}
