// Screens keep their animations hidden until they play, and play them at one rate. Null sheets are skipped.
#pragma once

#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovSpriteSheet.h"

inline constexpr int kGameAnimationFps = 15;

template <class T>
T* AddHidden(engine::Node* parent, T* node, const SPlace& place) {
    SetVisible(node, false);
    return AddNode(parent, node, place);
}

inline void ShowAndPlay(CJovSpriteSheet* sheet, eJovSpriteAnimPlay mode) {
    if (!sheet)
        return;
    sheet->setVisible(true);
    sheet->play(mode, kGameAnimationFps, kJovAnimForever);
}

inline void StopAndHide(CJovSpriteSheet* sheet) {
    if (!sheet)
        return;
    sheet->stop();
    sheet->setVisible(false);
}
