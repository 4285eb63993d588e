// SPDX-License-Identifier: GPL-2.0-or-later
// The signals' bodies are generated from the header.
#include "settings_changes.h"
