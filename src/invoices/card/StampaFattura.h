#pragma once
// The print and preview screens of the invoice card: the courtesy copy of the
// invoice as it stands on the screen, through the cards' print launcher.
#include "invoices/einvoice/Invoice.h"
#include "ui/windows/PrintLauncher.h"

class TfrmStampaFattura : public PrintLauncher {
    Q_OBJECT
public:
    TfrmStampaFattura(QWidget *parent, const Seller &seller, const Invoice &invoice);
    static QString failureText();
};

class TfrmAnteprimaFattura : public PrintLauncher {
    Q_OBJECT
public:
    TfrmAnteprimaFattura(QWidget *parent, const Seller &seller, const Invoice &invoice);
    static QString failureText();
};
