#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

namespace desktop {

class DatensatzModell;

// Edit controls bound to one field of the current record of a data source: they show the
// field and write it back when they lose the focus (or on Enter for the line edit). A control
// shows and writes nothing until it is bound.
class TDBMemo : public QPlainTextEdit {
public:
    explicit TDBMemo(QWidget* parent = nullptr);
    void binden(DatensatzModell& quelle, std::string feld);
    void anzeigen();
    // Writes the text when it differs from the field.
    void schreiben();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    DatensatzModell* m_quelle = nullptr;
    std::string m_feld;
};

class TDBEdit : public QLineEdit {
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    void binden(DatensatzModell& quelle, std::string feld);
    void anzeigen();
    void schreiben();

private:
    DatensatzModell* m_quelle = nullptr;
    std::string m_feld;
};

} // namespace desktop
