#pragma once
// An invoice of Fatture.pro as one line of the search and of the list:
// number, date, type, client, total and state, straight from the header (an
// issued invoice and a saved draft keep their totals there).
#include "core/records/ResultLine.h"

LineFormat invoiceListLine();
