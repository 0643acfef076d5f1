#pragma once

#include <QWidget>

#include <filesystem>
#include <string>

class QTextBrowser;
class QToolButton;

namespace desktop {

// The help window: the pages "<lang>/<context id>.html" below the help folder in the screen
// language ("de" for German, "en" for every other language), the contents page "index.html"
// and an index of every page by its title. A page that is missing is named in the window. The
// mark "$version$" in a page shows the program's version (the about page).
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(std::filesystem::path helpRoot, QWidget* parent = nullptr);

    // Shows the page of a help context; 0: the contents.
    void ShowContext(int context);
    void InhaltZeigen() { ShowContext(0); }
    // Lists every page of the screen language by title, as links.
    void ShowIndex();

    // The page shown last; empty when the page was missing or the index is shown.
    const std::filesystem::path& page() const { return m_page; }
    QTextBrowser* browser() const { return m_browser; }

    // The folder of the screen language's pages and the file of a context in it.
    std::filesystem::path languageFolder() const;
    std::filesystem::path pageFor(int context) const;

private:
    void fehltMelden(int context);
    void insertVersion();

    std::filesystem::path m_helpRoot;
    std::filesystem::path m_page;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_contentButton = nullptr;
    QToolButton* m_indexButton = nullptr;
    QToolButton* m_backButton = nullptr;
};

// The help context of a widget: its own, else that of the page shown in it, else that of the
// nearest enclosing widget that has one; 0 when none has.
int helpContext(const QWidget* widget);

} // namespace desktop
