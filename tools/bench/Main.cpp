// zendara-bench: how fast and how thrifty the game is at 1024 x 768, as one "name value" line a figure.
#include "Allocations.h"

#include "framework/core/JovLib.h"
#include "game/GameState.h"
#include "platform/engine/Director.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tools/drive/driver/Driver.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr int kSpins = 12;
constexpr int kIdleFrames = 60;

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so that sorting leaves the caller's samples in their order. An even count gives
// the upper of the two middle values: 1, 2, 3, 4 answers 3. With no samples, at() throws.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double ResidentMegabytes() {
    double pages = 0;
    // The second number of statm is the resident size in pages; the first is read into the same
    // variable and overwritten. With pages of 4096 bytes, 25600 pages come to 100.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Report(const char* name, double value) {
    std::printf("%s %g\n", name, std::round(value * 1000) / 1000);
    // Sends each figure on as soon as it is measured, even when the output is a pipe.
    std::fflush(stdout);
}

class CBench {
public:
    explicit CBench(CDriver& game) : m_game(game) {}

    void MeasureFrames() {
        g_bEnableFeatures = false;
        g_nCreditsAvailable *= 100;
        // Picture opens the offscreen window when there is none yet, and the texture and GL calls
        // below need its context.
        Require(m_game.Open(kScene_MaldoraviGame) && m_game.Picture());
        m_fill = engine::Texture::load(AppImage("ui_splash_screen.png"));

        // The first spin fills the caches.
        for (int spin = 0; spin <= kSpins; ++spin) {
            // Each spin starts from a newly opened screen, which gets some unsampled frames to
            // settle first.
            Require(m_game.Open(kScene_MaldoraviGame) && m_game.UntilState(kState_Idle));
            m_game.Frames(kIdleFrames);
            // Idle frames add to the allocations and the frame count only, as Sample keeps times
            // just for kState_Play.
            for (int i = 0; i < kIdleFrames; ++i)
                Sample(spin > 0);
            Require(m_game.Press("spin") && m_game.UntilState(kState_Play));
            while (stage::State() == kState_Play)
                Sample(spin > 0);
        }
        Report("logic_ms", Median(m_logic));
        // Dividing by the time of a plain fill makes the figure depend less on the speed of the
        // computer: a frame of 6 ms against a fill of 4 ms gives 1.5.
        Report("frame_vs_fill", Median(m_frame) / Median(m_fills));
        Report("draw_calls", m_drawCalls);
        Report("allocations_per_frame", double(m_allocations) / m_framesSampled);
    }

    void MeasureTours() {
        Tour();
        // The base is taken after a whole tour, so that what a first visit leaves in memory does
        // not count as growth.
        const double afterFirst = ResidentMegabytes();
        const std::vector<double> second = Tour();
        const std::vector<double> third = Tour();
        // Of a screen's two times the shorter one counts, which drops a chance delay: 40 and 55 ms
        // give 40. The slowest screen by that measure is reported.
        double slowest = 0;
        for (size_t i = 0; i < second.size(); ++i)
            slowest = std::max(slowest, std::min(second[i], third[i]));
        Report("open_ms", slowest);
        Report("rss_growth_mb", ResidentMegabytes() - afterFirst);
    }

private:
    void Require(bool done) {
        if (!done)
            std::exit(Complain("zendara-bench", m_game.Error()));
    }

    void BeginFrame() { m_renderer.beginFrame(m_director.windowSize(), {0, 0, 1024, 768}); }

    void FinishFrame() {
        m_renderer.endFrame();
        glFinish();
    }

    // Runs and draws a frame. Visiting only queues the quads, so GL's own time and memory lie in finishing it.
    void Sample(bool counts) {
        // The step may change the state. A frame that begins in one state and ends in another is
        // dropped below, as it belongs to neither.
        const int state = stage::State();
        const double clearing = Milliseconds([&] { BeginFrame(); });
        // The count spans only the step and the visit, so neither the renderer's finishing nor the
        // growth of the sample vectors below is charged to the game.
        const std::uint64_t before = AllocationsSoFar();
        const double logic = Milliseconds([&] {
            m_director.step(CDriver::kFrameSeconds);
            m_director.runningScene()->visit(m_renderer);
        });
        const std::uint64_t allocations = AllocationsSoFar() - before;
        const double finishing = Milliseconds([&] { FinishFrame(); });
        if (!counts || stage::State() != state)
            return;

        ++m_framesSampled;
        m_allocations += allocations;
        if (state == kState_Play) {
            m_logic.push_back(logic);
            m_frame.push_back(clearing + logic + finishing);
            m_drawCalls = std::max(m_drawCalls, m_renderer.drawCalls());
            // Timed right after the frame it is compared with, so that both meet much the same
            // load. It must follow the reading of drawCalls, because Fill draws a frame of its own
            // with the same renderer.
            m_fills.push_back(Milliseconds([&] { Fill(); }));
        }
    }

    void Fill() {
        constexpr engine::Rect kScreen{0, 0, 1024, 768};
        BeginFrame();
        for (int i = 0; i < 3; ++i)
            m_renderer.drawTexture(*m_fill, kScreen, kScreen, {.opacity = 200});
        FinishFrame();
    }

    // Visits all screens of every machine, and answers the time that each game screen took to open.
    std::vector<double> Tour() {
        std::vector<double> times;
        for (int game = 0; game < kScene_Lobby; game += kScreensPerMachine) {
            // Runs backwards to end on the game screen, which has the machine's lowest number and
            // is the one timed next.
            for (int screen = game + kScreensPerMachine - 1; screen >= game; --screen)
                Require(m_game.Open(screen) && m_game.Picture());
            times.push_back(TimeOpening(game));
        }
        return times;
    }

    // From empty caches to the end of the first frame drawn, since a picture is decoded only when it is first drawn.
    double TimeOpening(int screen) {
        // The old screen has to be gone before the purge, or it would still hold its pictures. The
        // empty scene takes its place, and two frames let the change happen.
        ReplaceScene(engine::Scene::create());
        m_game.Frames(2);
        JovPurgeData(7);
        return Milliseconds([&] {
            ReplaceScene(SceneClassFactory(screen));
            // The frame puts the new scene on stage, draw renders it, and glFinish waits until GL
            // is done, so that the time includes GL's share.
            m_game.Frames(1);
            m_director.draw();
            glFinish();
        });
    }

    CDriver& m_game;
    engine::Director& m_director = engine::Director::shared();
    engine::Renderer& m_renderer = engine::Renderer::shared();
    engine::RefPtr<engine::Texture> m_fill;
    std::vector<double> m_logic;
    std::vector<double> m_frame;
    std::vector<double> m_fills;
    // The highest count of a single play frame, not a sum.
    int m_drawCalls = 0;
    int m_framesSampled = 0;
    std::uint64_t m_allocations = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, "Measures the game's speed and memory.", {}))
        return *exitCode;

    // mkdtemp replaces the six X in place, so afterwards the string holds the real name of the
    // folder.
    std::string folder = std::filesystem::temp_directory_path() / "zendara-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return Complain(argv[0], "cannot make " + folder);

    SDriveOptions options;
    options.game.dataFolder = folder;
    std::string error;
    // The driver and the bench live only inside this if, so the game is gone before its data
    // folder is removed.
    if (const std::unique_ptr<CDriver> game = CDriver::Launch(options, error)) {
        CBench bench(*game);
        bench.MeasureFrames();
        bench.MeasureTours();
    }
    std::filesystem::remove_all(folder);
    return error.empty() ? EXIT_SUCCESS : Complain(argv[0], error);
}
