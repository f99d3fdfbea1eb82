#pragma once
// The help text of the invoice card (its Guida button).
#include "core/text/HelpText.h"

HelpText invoiceCardHelp(); // "App Fatture e incassi"
