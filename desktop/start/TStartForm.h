#pragma once

#include "desktop/start/StartPageHtml.h"
#include "desktop/base/TBasisForm.h"
#include "desktop/actions/THyperlinkPerformer.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QTextBrowser;
class QUrl;

namespace Ui {
class TStartForm;
}

namespace productdata {
class TAnschriftDatensatz;
}

namespace desktop {

class IShellOpener;

// What the start page works with; the desktop gives its own, tests their fakes.
struct StartFormServices {
    std::shared_ptr<IShellOpener> shell;
    // Runs the text command of a script link; shows what went wrong.
    std::function<void(const std::string& ACommand)> skript;
    // The diagnostics report of the diagnostics view.
    std::function<std::string()> diagnose;
    // Opens the delivery a first start opens when none is open yet; unset: none opens.
    std::function<void()> openFirstDelivery;
    const productdata::TAnschriftDatensatz* address = nullptr; // borrowed; may be null
    QAction* debugFile = nullptr;      // writes and opens the diagnostics file
    QAction* layoutTestPage = nullptr; // shows the layout test page
};

// The desktop's start page: an MDI child showing the current data area and its address, the
// installed data areas, the configuration and the contact details in the screen language, or
// the diagnostics report. Its links run through its own link executor, which lets only script
// links, web and mail addresses through. Closing it only minimises it.
class TStartForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    explicit TStartForm(StartFormServices services, QWidget* parent = nullptr);
    ~TStartForm() override;

    // Builds and shows the page for the current data area and screen language.
    void FormActivate() override;
    // Carries out a link of the page, then builds the page again.
    void StartHtmlHotSpotClick(const std::string& link);
    // The start view (true) or the diagnostics view.
    void ChooseView(bool startseite);
    bool startseite() const { return m_startPage; }

    // The HTML last built.
    const std::string& Inhalt() const { return m_content; }
    // The data the page was last built from.
    StartPageData pageData() const;
    QTextBrowser* StartHtml() const;
    QMenu* PopupActionBar1() const { return m_popup; }
    THyperlinkPerformer& MyHyperlinkPerformer() { return *m_performer; }

    // The update-message file of the current data area with that extension (".csv", ".html").
    static std::filesystem::path updateMessages(std::string_view extension);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void popupAnlegen();
    void showPopup(const QPoint& pos);
    void linkGeklickt(const QUrl& url);

    StartFormServices m_services;
    std::unique_ptr<THyperlinkPerformer> m_performer;
    std::unique_ptr<Ui::TStartForm> m_ui;
    QMenu* m_popup = nullptr;
    bool m_startPage = true;
    std::string m_content;
};

} // namespace desktop
