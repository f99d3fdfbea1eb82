#pragma once
// The help text of the invoices ("App Fatture e Incassi": billing data,
// settings, a new invoice, the services imported, issuing, the credit note,
// the lists and where the files go) and of the invoice archive export.
#include "core/text/HelpText.h"

HelpText invoiceHelp();       // "App Fatture e Incassi"
HelpText invoiceExportHelp(); // "Esportazione archivio fatture in Excel"
