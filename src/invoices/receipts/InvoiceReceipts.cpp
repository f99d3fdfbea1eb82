#include "invoices/receipts/InvoiceReceipts.h"

#include "invoices/package/Commercialista.h"
#include "invoices/receipts/RicevuteSdI.h"

#include <QToolButton>

namespace InvoiceReceipts {

void attach(QWidget *card, QToolButton *receipts, QToolButton *accountant) {
    QObject::connect(receipts, &QToolButton::clicked, card,
                     [card]() { TfrmRicevuteSdI::chooseAndImport(card); });
    QObject::connect(accountant, &QToolButton::clicked, card, [card]() {
        TfrmCommercialista screen(card);
        screen.exec();
    });
}

} // namespace InvoiceReceipts
