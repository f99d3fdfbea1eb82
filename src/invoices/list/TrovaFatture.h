#pragma once
// " Trova fatture in archivio": the invoice search over Fatture.pro, drafts
// and issued invoices alike; the chosen invoice goes back to the invoice
// card. Drives invoices/list/InvoiceListLine.
#include "ui/search/SearchScreen.h"

class TfrmTrovaFatture : public SearchScreen {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *parent = nullptr);
};
