/*
 * Lays the rows of g_sCreditInfo down one node and moves that node up through the frame of
 * CSceneGeneric. AddRows sums the advances in m_height, which gives both the place of the next row
 * and the end of the scroll. update starts the move, drops it once it is done and starts again
 * from the bottom on the following frame, so a null m_move means that a scroll is due.
 */
#include "shell/SceneCredits.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovPlace.h"
#include "state/Globals.h"

namespace {

struct sCreditInfo {
    int x = kDesignCentreX;
    int advance = 40;
    int fontSize = 42; // 0 for a picture, which the text then names
    const char* text;
    engine::Color color = engine::kWhite;
};

constexpr sCreditInfo Heading(const char* text) {
    return {.advance = 50, .fontSize = 48, .text = text, .color = {255, 255, 0}};
}

constexpr sCreditInfo Name(const char* text) {
    return {.text = text};
}

// The wider advance leaves a gap before the next heading: ART stands at 100, its names at 150, 190
// and 230, and the next heading at 310.
constexpr sCreditInfo LastName(const char* text) {
    return {.advance = 80, .text = text};
}

constexpr char kTeam[] = "The Zendara team";

constexpr sCreditInfo g_sCreditInfo[] = {
    Heading("ART"),
    Name(kTeam),
    Name("Drawn with Cairo and Pango"),
    LastName("Pictograms from Noto Color Emoji"),

    Heading("DESIGN / PRODUCTION"),
    LastName(kTeam),

    Heading("PROGRAMMING"),
    Name(kTeam),
    LastName("Built with CMake and Ninja"),

    Heading("SOUND"),
    LastName(kTeam),

    Heading("TESTING"),
    Name(kTeam),
    Name("GoogleTest"),
    Name("CTest"),
    Name("libFuzzer"),
    LastName("AddressSanitizer and UBSan"),

    Heading("SOFTWARE CONSULTING"),
    Name("SDL, libpng, libjpeg-turbo and pugixml"),
    LastName("libcurl, libzip, RapidJSON and cpp-httplib"),

    Heading("SPECIAL THANKS"),
    Name("Yanone Kaffeesatz and League Spartan"),
    Name("Carlito and Lobster Two"),
    Name("Ogg Vorbis, libsndfile and toml++"),
    LastName("You, for playing"),

    LastName("Sound played by OpenAL Soft"),
    {.fontSize = 0, .text = "ui_audio_logo.png"},
};

constexpr int kFirstRowY = 100;
constexpr int kScrollStartY = -700; // puts the first row just below the screen
// The time is fixed, so more rows scroll faster. With every row placed m_height is 1570, which
// makes 2270 design units in 20 seconds, or about 113 a second.
constexpr float kScrollSeconds = 20;
constexpr int kScrollZ = 1;
constexpr int kPictureZ = 105;

} // namespace

engine::Scene* CSceneCredits::scene() {
    return MakeSceneOrEmpty<CSceneCredits>();
}

bool CSceneCredits::init() {
    const bool framed = CSceneGeneric::init();
    if (framed) {
        AddTitle("CREDITS");
        m_scroll = engine::Node::create();
        // Parked low until the first update puts it at the start of the scroll.
        m_scroll->setPosition({0, -1024});
        addChild(m_scroll, kScrollZ);
        AddRows();
    }
    LogEvent("Entered_Credits");
    return framed;
}

void CSceneCredits::AddRows() {
    m_height = kFirstRowY;
    for (const sCreditInfo& row : g_sCreditInfo) {
        if (row.fontSize > 0) {
            const std::string font = AppFont(JovFormat("hatten_white_%d.fnt", row.fontSize));
            SetColor(AddLabel(m_scroll, row.text, font, {row.x, m_height}), row.color);
        } else if (!AddSprite(m_scroll, AppImage(row.text), {.x = row.x, .y = m_height, .z = kPictureZ})) {
            // A picture that cannot be placed ends the list, with its own advance left out of
            // m_height.
            break;
        }
        m_height += row.advance;
    }
}

void CSceneCredits::onEnter() {
    CSceneGeneric::onEnter();
    m_move.reset();
    scheduleUpdate();
}

void CSceneCredits::onExit() {
    // Stops update before the node that it moves is removed.
    unscheduleUpdate();
    Remove(m_scroll);
    CSceneGeneric::onExit();
}

void CSceneCredits::update(float dt) {
    AdvanceServerClock(dt);
    if (!m_move && m_scroll) {
        m_scroll->setPosition({0, static_cast<float>(JovScaleY(kScrollStartY))});
        m_move = m_scroll->runAction(engine::act::moveTo(kScrollSeconds, {0, static_cast<float>(JovScaleY(m_height))}));
    } else if (engine::isDone(m_move)) {
        m_move.reset();
    }
}
