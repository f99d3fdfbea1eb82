#include "invoices/list/InvoiceListLine.h"

#include "core/records/Archives.h"

LineFormat invoiceListLine() {
    // clang-format off
    return LineFormat(Archives::invoices())
        .text(QStringLiteral("N. ")).field("Numero", 7)
        .text(QStringLiteral(" del ")).field("Data", 10)
        .text(QStringLiteral("  ")).field("Tipo", 4)
        .text(QStringLiteral("  ")).field("Denominazione", 36)
        .text(QStringLiteral("  € ")).field("Totale", 12)
        .text(QStringLiteral("  ")).field("Stato");
    // clang-format on
}
