/*
 * Turns a line of text into a call on the driver and answers with the state of the game as JSON.
 * Three tables steer this: one names the commands and the form of their arguments, one the numbers
 * that can be read, one the globals that can be set and their limits. The command runs to its end
 * before the answer is built, so the answer shows what it left behind, also after a failure. A row
 * added to kFields appears in the answers and can be waited for with `until`.
 */
#include "tools/drive/driver/Script.h"

#include "state/Globals.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <sstream>

namespace {

using Words = std::vector<std::string>;

// A number of the answer. Wide enough for -1 and for the largest balance.
using Number = __int128;

// `read` is a plain function pointer, so that the table can be constexpr; the templates below make
// a matching function for each variable or getter.
struct SField {
    const char* name;
    Number (*read)(const CDriver&);
};

template <auto& variable>
Number Variable(const CDriver&) {
    return variable;
}

// Converting to Number here lets getters with different return types share one signature.
template <auto function>
Number Result(const CDriver&) {
    return function();
}

constexpr SField kFields[] = {
    {"frame", [](const CDriver& driver) { return Number(driver.Frame()); }},
    {"screen", Result<stage::Screen>},
    {"state", Result<stage::State>},
    {"credits", Variable<g_nCreditsAvailable>},
    {"experience", Variable<g_nExperience>},
    {"level", Result<GetLevel>},
    {"wands", Variable<g_nNumWandsOwned>},
    {"lines", Variable<g_nNumLines>},
    {"lineBet", Variable<g_nCreditsPerLine>},
    {"won", Variable<g_nLastCreditsWon>},
    {"freeSpins", Variable<g_nRespinsToAward>},
    {"bonusTotal", Variable<g_nBonusTotal>},
};

// Both limits are inclusive. Set checks them before it calls `write`, which relies on that and
// checks nothing itself.
struct SSetting {
    const char* name;
    std::uint64_t least;
    std::uint64_t most;
    void (*write)(std::uint64_t);
};

template <auto& variable>
void Assign(std::uint64_t value) {
    // decltype gives a reference type for this parameter; without the reference it is the
    // variable's own type, to which the value is converted.
    variable = std::remove_reference_t<decltype(variable)>(value);
}

// The index and the bet per line must change together. The index is used unchecked, since the
// table stops it at kNumDenoms - 1.
void SetDenomIndex(std::uint64_t index) {
    g_nDenomIndex = int(index);
    g_nCreditsPerLine = g_nDenomsList[index];
}

// Limits of INT_MAX keep the conversion within an int.
constexpr SSetting kSettings[] = {
    {"credits", 0, UINT64_MAX, Assign<g_nCreditsAvailable>},
    {"experience", 0, UINT64_MAX, Assign<g_nExperience>},
    {"lines", 1, 50, Assign<g_nNumLines>},
    {"denomIndex", 0, kNumDenoms - 1, SetDenomIndex},
    {"wands", 0, INT_MAX, Assign<g_nNumWandsOwned>},
    {"unlocks", 0, INT_MAX, Assign<g_nNumMachinesToUnlock>},
    {"features", 0, 1, Assign<g_bEnableFeatures>},
};

template <class Row, size_t N>
const Row* Find(const Row (&table)[N], const std::string& name) {
    // Compares the text of the names, not their addresses, because one side is a std::string.
    const Row* row = std::ranges::find(table, name, &Row::name);
    return row == std::end(table) ? nullptr : row;
}

// Neither type covers the whole range alone: -1 needs the signed attempt, 18446744073709551615 the
// unsigned one. A word that is no number fails both.
std::optional<Number> ParseAnyNumber(std::string_view word) {
    if (const auto small = ParseNumber<std::int64_t>(word))
        return *small;
    return ParseNumber<std::uint64_t>(word);
}

// A command's arguments, whose form has been checked.
struct SArguments {
    // Only a reference, so it may not outlive the words that Run holds.
    const Words& words;

    // The command itself is words[0], so argument 0 is words[1].
    const std::string& Word(size_t i) const { return words[i + 1]; }
    // Dereferenced unchecked, because Fits has accepted the word. That holds only where the
    // command's form has a C at this place, and an R at both places that Point reads.
    int Count(size_t i) const { return *ParseNumber<int>(Word(i)); }
    SDrivePoint Point(size_t i) const { return {*ParseNumber<float>(Word(i)), *ParseNumber<float>(Word(i + 1))}; }
};

bool Until(CDriver& driver, SArguments arguments) {
    const SField* field = Find(kFields, arguments.Word(0));
    const std::optional<Number> value = ParseAnyNumber(arguments.Word(1));
    if (!field || !value)
        return driver.Fail("until needs a number of the answer, and a value");
    // Read afresh before each frame and compared for equality, so a number that jumps from 90 to
    // 110 never meets a wait for 100.
    return driver.Until([&] { return field->read(driver) == *value; }, arguments.Count(2));
}

bool Set(CDriver& driver, SArguments arguments) {
    const SSetting* setting = Find(kSettings, arguments.Word(0));
    if (!setting)
        return driver.Fail(arguments.Word(0) + " cannot be set");
    const auto value = ParseNumber<std::uint64_t>(arguments.Word(1));
    if (!value || *value < setting->least || *value > setting->most)
        return driver.Fail(arguments.Word(1) + " is no value for " + setting->name);
    setting->write(*value);
    return true;
}

struct SCommand {
    const char* name;
    std::string_view form; // a letter an argument: any Word, a Count or a Real
    bool (*run)(CDriver&, SArguments);
};

// clang-format off
constexpr SCommand kCommands[] = {
    {"frames",     "C",     [](CDriver& d, SArguments a) { d.Frames(a.Count(0)); return true; }},
    {"until",      "WWC",   Until},
    {"tap",        "RR",    [](CDriver& d, SArguments a) { d.Tap(a.Point(0)); return true; }},
    {"hold",       "RRC",   [](CDriver& d, SArguments a) { d.Hold(a.Point(0), a.Count(2)); return true; }},
    {"drag",       "RRRRC", [](CDriver& d, SArguments a) { d.Drag(a.Point(0), a.Point(2), a.Count(4)); return true; }},
    {"press",      "W",     [](CDriver& d, SArguments a) { return d.Press(a.Word(0)); }},
    {"back",       "",      [](CDriver& d, SArguments)   { d.Back(); return true; }},
    {"background", "",      [](CDriver& d, SArguments)   { d.Background(); return true; }},
    {"foreground", "",      [](CDriver& d, SArguments)   { d.Foreground(); return true; }},
    {"set",        "WW",    Set},
    {"open",       "C",     [](CDriver& d, SArguments a) { return d.Open(a.Count(0)); }},
    {"bonus",      "C",     [](CDriver& d, SArguments a) { return d.Bonus(a.Count(0)); }},
    {"shot",       "W",     [](CDriver& d, SArguments a) { return d.Shot(a.Word(0)); }},
};
// clang-format on

bool Fits(const std::string& word, char form) {
    constexpr float kFarthest = 1e6;
    switch (form) {
    // A word that is no number becomes -1 and fails with the negative ones.
    case 'C': return ParseNumber<int>(word).value_or(-1) >= 0;
    // A word that is no number becomes the limit itself, which is already too far. NaN fails as
    // well, since it compares false.
    case 'R': return std::abs(ParseNumber<float>(word).value_or(kFarthest)) < kFarthest;
    default: return true;
    }
}

bool Run(CDriver& driver, const std::string& line) {
    std::istringstream stream(line);
    // Splits at white space and knows no quotes, so an argument, such as the file of `shot`,
    // cannot contain a blank. An empty line gives no words and ends as an unknown command.
    const Words words(std::istream_iterator<std::string>(stream), {});
    const SCommand* command = words.empty() ? nullptr : Find(kCommands, words[0]);
    if (!command)
        return driver.Fail("unknown command");
    // Given both ends, equal also compares the lengths: `tap 10` has one argument for the form RR
    // and is refused, as is a third one. Skipping the first word is valid, since a command was
    // found.
    if (!std::equal(words.begin() + 1, words.end(), command->form.begin(), command->form.end(), Fits))
        return driver.Fail("wrong arguments for " + words[0]);
    return command->run(driver, {words});
}

class CAnswer {
public:
    CAnswer(const CDriver& driver, bool ok) {
        m_json.StartObject();
        m_json.Key("ok");
        m_json.Bool(ok);
        m_json.Key("error");
        // The driver keeps the text of an earlier failure, so after a success an empty one is
        // written in its place.
        Write(ok ? std::string() : driver.Error());
        for (const SField& field : kFields)
            Write(field.name, field.read(driver));
        Write("grid", stage::Grid());
        Write("texts", stage::Texts());
        Write("buttons", stage::Buttons());
        // Copied into a vector so that the overload for lists takes it.
        Write("missing", std::vector(engine::files::missing().begin(), engine::files::missing().end()));
        m_json.EndObject();
    }

    std::string Text() const { return m_buffer.GetString(); }

private:
    // Writes the key, then lets the type of the value choose among the overloads below.
    template <class Value>
    void Write(const char* key, const Value& value) {
        m_json.Key(key);
        Write(value);
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        m_json.StartArray();
        // Calls itself again for an element that is a list, so nested lists come out as nested
        // arrays.
        for (const Element& element : list)
            Write(element);
        m_json.EndArray();
    }

    void Write(Number number) {
        // The writer has no call for 128 bits. Negative numbers go out as signed and the rest as
        // unsigned, so both -1 and the largest 64-bit balance keep their value.
        number < 0 ? m_json.Int64(std::int64_t(number)) : m_json.Uint64(std::uint64_t(number));
    }
    void Write(const std::string& text) { m_json.String(text.c_str()); }

    void Write(const SButton& button) {
        m_json.StartObject();
        Write("art", button.art);
        Write("x", int(button.centre.x));
        Write("y", int(button.centre.y));
        m_json.EndObject();
    }

    // Must stay declared before the writer, which is constructed with a reference to it.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_json{m_buffer};
};

} // namespace

std::string RunCommand(CDriver& driver, const std::string& line) {
    const bool ok = Run(driver, line);
    return CAnswer(driver, ok).Text();
}
