#pragma once
// The invoice card's three list commands: Trova (the invoice search), Elenco
// fatture (the list of invoices) and Esporta archivio (Fatture.xls). The
// search and the list hand the chosen header back to the card.
#include "ui/lists/HandBack.h"

class QToolButton;
class QWidget;

namespace InvoiceLists {

struct Commands {
    QToolButton *find;       // cmdTrova
    QToolButton *list;       // cmdElenco
    QToolButton *exportGrid; // cmdEsporta
};

// Opens each screen over owner when its command is clicked.
void attach(QWidget *owner, const Commands &commands, HandBack chosen);

} // namespace InvoiceLists
