#pragma once
// File-open, file-save and folder dialogs behind one seam: tests set the next name.
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

class FileDialogSink {
public:
    virtual ~FileDialogSink() = default;
    // An empty text when the user cancels.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter) = 0;
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &folder,
                             const QString &filter) = 0;
    virtual QString folder(QWidget *parent, const QString &caption, const QString &start) = 0;
    // Several existing files at once; by default one file-open dialog.
    virtual QStringList openFiles(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter) {
        const QString one = openFile(parent, caption, folder, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
};

namespace FileDialogs {

QString openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
QString saveFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// Several files chosen at once (an empty list when cancelled).
QStringList openFiles(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// A folder chosen, starting from start (an empty text when cancelled).
QString folder(QWidget *parent, const QString &caption, const QString &start);
void setSink(FileDialogSink *sink); // nullptr restores the real dialogs
// What the real dialogs get before they are shown: the list with its
// columns, headings never cut, dates with the year in four digits.
void prepare(QFileDialog &dialog);

} // namespace FileDialogs
