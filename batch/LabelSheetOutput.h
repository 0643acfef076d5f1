#pragma once

#include "batch/BatchOutput.h"
#include "documents/labels/LabelNote.h"

#include <functional>
#include <vector>

namespace batch {

// Lays each label a run prints or writes on its sheet format by the rule the preview and
// taviro-print follow (fitLabelSheet): on the format the settings keep, or, where that cannot
// hold the label, on the nearest that can; then hands it to the output it wraps, whose print
// or PDF job takes the sheet from it. So the same settings give the same label in the batch
// window as in the preview. What the layout notes (no package size given, a text below its
// class, the format given way from) goes to `notes` once per label, before it is printed. A
// document that prints one page per sheet passes through as it is.
class LabelSheetOutput : public IBatchOutput {
public:
    using NoteSink = std::function<void(const std::vector<documents::LabelNote>&)>;
    // `output`, `settings` and `pictures` are borrowed for the output's life; `keptFormat`:
    // the label-sheet format the settings keep for the kind (sheetChoiceFor).
    LabelSheetOutput(IBatchOutput& output, int keptFormat, core::IniSettings* settings,
                     platform::PictureLibrary* pictures, NoteSink notes);

    std::optional<OutputUnavailable> unavailable() const override;
    std::filesystem::path Folder() const override { return m_output.Folder(); }
    std::string Extension() const override { return m_output.Extension(); }
    // Fails, naming why, when no format holds the label.
    core::Result<OutputResult> Ausgeben(layout::TOutputInstructions& dokument,
                                        const std::string& name, int exemplare) override;
    void Abbrechen() override { m_output.Abbrechen(); }

private:
    IBatchOutput& m_output;
    int m_keptFormat;
    core::IniSettings* m_settings;
    platform::PictureLibrary* m_pictures;
    NoteSink m_notes;
};

} // namespace batch
