#pragma once

#include "core/Result.h"
#include "layout/TOutput.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageSurface;
}

namespace layout {

// The layout engine of the text export: the document runs through the usual layout and
// print passes, but centred, dimensioned and multi-line texts become lines of a text file
// instead of being drawn. Lines of all pages collect in print order; Speichern() writes
// them. The engine measures on a canvas of its own at 10 pixels per millimetre, so the
// layout does not depend on any device.
class TOutputText : public TOutput {
public:
    // debugVerzeichnis: the folder below which the export folder is made.
    explicit TOutputText(std::filesystem::path debugVerzeichnis);
    ~TOutputText() override;

    void SetSubDirectory(std::string value) { FSubDirectory = std::move(value); }
    void SetIsoCountryLanguage(std::string value) { FIsoCountryLanguage = std::move(value); }
    void SetKennung(std::string value) { FKennung = std::move(value); }

    // The measuring canvas; attach it with SetCanvas before running the passes.
    platform::Canvas& Messflaeche();
    // The file the lines are written to: the one SetZieldatei named, else the file-safe name
    // "<Kennung>_<locale>.txt" in the export folder.
    std::filesystem::path Zieldatei() const;
    // Names the file itself, for a caller that gives each output its name (a batch run's
    // "<stem>.txt"): the lines are written straight to it, under no other name first.
    void SetZieldatei(std::filesystem::path file) { m_zieldatei = std::move(file); }
    // Writes DocumentLines as UTF-8 with a byte-order mark, each entry followed by CR LF,
    // creating missing folders; replaces an existing file only when the write succeeds.
    core::Status Speichern() const;

    void TextAusgeben(int x, int y, std::string_view text, platform::TextAlign align) override;
    void VerticalSpace(int v) override;

    std::string FKennung;
    std::string FIsoCountryLanguage;
    std::string FSubDirectory = "TOutputText-Export";
    std::string Line;
    std::vector<std::string> DocumentLines;

protected:
    bool multilineAusgabe(int links, int tf, int mitte, int cf, int rechts, bool center,
                          bool zeichnen) override;

private:
    std::filesystem::path m_debugVerzeichnis;
    std::filesystem::path m_zieldatei;
    std::unique_ptr<platform::ImageSurface> m_messflaeche;
};

} // namespace layout
