// The signals' bodies are generated from the header.
#include "settings_changes.h"
