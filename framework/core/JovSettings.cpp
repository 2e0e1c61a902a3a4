/*
 * Defines the program's one settings object, which starts with its member defaults.
 */
#include "framework/core/JovSettings.h"

SJovSettings JovLib::g_sSettings;
