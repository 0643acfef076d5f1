#pragma once

#include "desktop/base/TBasisForm.h"

#include <QDialog>

#include <chrono>
#include <memory>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace Ui {
class TSuchenDialog;
}

namespace desktop {

// The base of a modal search dialog: a row of search fields over a result grid. A change of a
// field marks the search pending; it runs once the user has stopped changing the fields for
// kSearchDelay, or at once with OK. Enter acts as OK and Esc as Cancel wherever the focus
// is; Up and Down go to the grid; a letter or digit in the grid jumps to the first row from
// that letter on. Size and position persist in the settings. Closing hides the dialog.
class TSuchenDialog : public QDialog, public TBasisForm {
    Q_OBJECT
public:
    // Eleven ticks of the designed 50 ms change timer: a pause this long after the last change
    // runs the search.
    static constexpr std::chrono::milliseconds kSearchDelay{550};

    explicit TSuchenDialog(QWidget* parent = nullptr);
    ~TSuchenDialog() override;

    // A search field changed: the search becomes pending and runs after the pause.
    void FeldChange();
    // With a pending change, searches now and stays open; otherwise closes with OK.
    void OkButtonClick();
    void AbbruchButtonClick();

    // Changes since the last search.
    int geaendert() const { return m_changed; }

    QPushButton* OkButton() const;
    QPushButton* AbbruchButton() const;
    QComboBox* SuchCombobox() const;
    QLineEdit* SuchFeld() const;
    QLineEdit* LandFeld() const;
    QSpinBox* StufeFeld() const;
    QTableView* NameGrid() const;
    QLabel* FehlerLabel() const;

    // A language-country code as the field shows it: lower case, the part after the first
    // "-" in upper case ("DE-de" becomes "de-DE").
    static QString landSchreibweise(const QString& text);

signals:
    // A search has run, also one that found nothing or failed.
    void abgefragt();

protected:
    // Runs the search; the base only clears the pending changes.
    virtual void NeuBerechnen();
    // The search kind changed; the base counts it as a field change.
    virtual void SuchComboboxChange(int index);
    // Runs a pending search now.
    void searchIfChanged();

    QLabel* AuswahlLabel() const;
    QLabel* LandLabel() const;
    QLabel* StufeLabel() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // True when the key was one of the dialog's own and is used up.
    bool dialogKey(QObject* target, QKeyEvent& event);
    void toLetter(QChar buchstabe);
    void landFeldChange(const QString& text);
    void geometrieHerstellen();
    void felderVerbinden();

    std::unique_ptr<Ui::TSuchenDialog> m_ui;
    QTimer* m_changeTimer = nullptr;
    int m_changed = 0;
};

// The first row, from the top, whose first column begins with a character equal to or after
// `buchstabe`, both in upper case; rows with an empty first column are passed over. -1 when
// there is none.
int rowFromLetter(const QAbstractItemModel& model, QChar buchstabe);

} // namespace desktop
