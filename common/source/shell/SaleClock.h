// The two signs of a sale in a dash: the clock of the day's timed sale, and the badge of an announced one.
#pragma once

#include "platform/engine/Label.h"
#include "state/OfferState.h"

// Among the app's images; null without a sale.
const char* GetSaleBurstArt(eSaleType sale);

class CSaleClock {
public:
    // (x, y) is the design position of the middle of the clock's left edge. The digits draw at z + 1.
    bool Build(engine::Node& parent, int x, int y, int z);

    // Sets g_bTimedSale by the time, and shows what is left of the sale or hides the clock.
    void Update();
    void Hide();

private:
    engine::Node* m_background = nullptr;
    engine::Label* m_label = nullptr;
};

class CSaleBadge {
public:
    // Replaces the badge by the throbbing one of g_eSaleType, or by none.
    void Load(engine::Node& parent, int z);
    void Remove();
    void SetVisible(bool visible);

private:
    engine::RefPtr<engine::Node> m_badge;
};
