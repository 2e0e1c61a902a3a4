// One page of six machines: frames, logos, and the marks that tell what is locked and what is installed.
#pragma once

#include "platform/engine/Node.h"

// Null for a page that does not exist. The one just past the last holds a single "coming soon" frame.
engine::Node* CreateOnePage(int page);

// Null for a machine that is on another page.
engine::Node* FindMachineFrame(const engine::Node& page, int index);
engine::Node* FindMachineLock(const engine::Node& page, int index);

// Brings a machine's lock, marquee and download marks in line with its row.
void UpdateMachineMarks(const engine::Node& page, int index);
