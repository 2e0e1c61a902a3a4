// The driver's language: a command a line, answered by a line of JSON. docs/driver.md lists both.
#pragma once

#include "tools/drive/driver/Driver.h"

std::string RunCommand(CDriver& driver, const std::string& line);
