#pragma once
// " Esporta archivio fatture in Excel": every invoice of Fatture.pro, drafts
// and issued, in a grid, exported as Fatture.xls.
#include "ui/export/ExportGrid.h"

class TfrmExpFatture : public ExportGrid {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *parent = nullptr);
    static ExportGridSpec grid();
};
