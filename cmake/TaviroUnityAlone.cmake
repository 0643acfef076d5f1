# Sources that compile alone, outside their target's unity batches: each keeps a helper in its
# anonymous namespace whose name another source of the same target also uses, so the two cannot
# share one compiler run. Entries are "<target>:<source below the project root>"; giving the
# helpers distinct names lets a source join the batches again.
set(taviro_unity_alone
    taviro_bench:bench/PdfJobBench.cpp
    taviro_bench:bench/sds/SdbPdfBench.cpp
    taviro_core_tests:core/tests/TLocaleResTest.cpp
    taviro_core_tests:core/tests/TTaviroIniFileTest.cpp
    taviro_core_tests:core/tests/XmlTabellenTextTest.cpp
    taviro_desktop:desktop/TOptionenGefahrstoffkatasterForm.cpp
    taviro_desktop:desktop/TOptionenLaborlisteForm.cpp
    taviro_desktop:desktop/TOptionenListeForm.cpp
    taviro_desktop:desktop/TOptionenSdbForm.cpp
    taviro_desktop:desktop/TOptionenSubstanzlisteForm.cpp
    taviro_desktop:desktop/TOptionenTransportlisteForm.cpp
    taviro_desktop:desktop/TOrdavelAuftragForm.cpp
    taviro_desktop_tests:desktop/tests/TOptionenListenFormTest.cpp
    taviro_documents:documents/instructions/TSichInfoOutput.cpp
    taviro_documents:documents/labels/TEtikettEuOutput.cpp
    taviro_documents:documents/labels/TEtikettGhsOutput.cpp
    taviro_documents:documents/labels/TOutputSchulteretikett.cpp
    taviro_documents:documents/labels/UfiZeile.cpp
    taviro_documents:documents/lists/TGefahrstoffkatasterOutput.cpp
    taviro_documents:documents/lists/TLaborlisteOutput.cpp
    taviro_documents:documents/lists/TSubstanzlisteOutput.cpp
    taviro_documents:documents/lists/TTransportlisteOutput.cpp
    taviro_documents:documents/lists/TZolllisteOutput.cpp
    taviro_documents:documents/points/TPunkteOutput.cpp
    taviro_documents_tests:documents/labels/tests/TEtikettTest.cpp
    taviro_documents_tests:documents/points/tests/TPunkteTest.cpp
    taviro_layout:layout/TOutput_Gefahren.cpp
    taviro_layout:layout/TXmlTabelle.cpp
    taviro_layout:layout/internal/Untrennbar.cpp
    taviro_layout_tests:layout/tests/TOutputInstructionsBlattTest.cpp
    taviro_layout_tests:layout/tests/TTabelleOutputTest.cpp
    taviro_print_tests:apps/taviro-print/tests/LabelPrintTest.cpp
    taviro_print_tests:apps/taviro-print/tests/PageBackgroundTest.cpp
    taviro_print_tests:apps/taviro-print/tests/SdbBatchTest.cpp
    taviro_productdata:productdata/TPlaetzeModule.cpp
    taviro_productdata_tests:productdata/tests/LiesKundendatenTest.cpp
    taviro_sds:sds/SdbDrucker.cpp
    taviro_sds:sds/abschnitt1/Abschnitt1Kapitel.cpp
    taviro_sds:sds/abschnitt14/TransportModiGruppieren.cpp
    taviro_sds:sds/abschnitt14/UnAngaben.cpp
    taviro_sds:sds/abschnitt14/WeitereAngaben.cpp
    taviro_sds:sds/abschnitt15/NationalerAbsatz.cpp
    taviro_sds:sds/abschnitt15/OverseasRegulations.cpp
    taviro_sds:sds/abschnitt15/RegulationTables.cpp
    taviro_sds:sds/abschnitt7/Handhabung.cpp
    taviro_sds:sds/abschnitt8/Grenzwerte.cpp
    taviro_sds:sds/eastasia/KoreanParagraphs.cpp
    taviro_sds:sds/eastasia/TaiwaneseParagraphs.cpp
    taviro_sds:sds/klassen/TSdbBrOutput.cpp
    taviro_sds:sds/klassen/TSdbClOutput.cpp
    taviro_sds:sds/klassen/TSdbEu2010Output.cpp
    taviro_sds:sds/klassen/TSdbEu2020Output.cpp
    taviro_sds:sds/klassen/TSdbEu2020v2Output.cpp
    taviro_sds:sds/klassen/TSdbEuOutput.cpp
    taviro_sds:sds/klassen/TSdbMxOutput.cpp
    taviro_sds:sds/russland/RuAbsaetze.cpp
    taviro_sds_tests:sds/abschnitt14/tests/Abschnitt14SchalterTest.cpp
    taviro_sds_tests:sds/abschnitt14/tests/TransportModiGruppierenTest.cpp
    taviro_sds_tests:sds/abschnitt15/tests/OverseasRegulationsTest.cpp
    taviro_sds_tests:sds/abschnitt2/tests/Abschnitt2KapitelTest.cpp
    taviro_sds_tests:sds/abschnitt3/tests/Abschnitt3KapitelTest.cpp
    taviro_sds_tests:sds/abschnitt3/tests/Abschnitt3PdfTest.cpp
    taviro_sds_tests:sds/abschnitt3/tests/ZolltarifTest.cpp
    taviro_sds_tests:sds/abschnitt8/tests/DnelPnecTest.cpp
    taviro_sds_tests:sds/abschnitt9/tests/Abschnitt9Test.cpp
    taviro_sds_tests:sds/labelling/tests/LabellingParagraphsTest.cpp
    taviro_sds_tests:sds/national/tests/TransportIdentityTest.cpp
    taviro_sds_tests:sds/russland/tests/RussischeFormateTest.cpp
    taviro_sds_tests:sds/tests/SdbOrderTableTest.cpp
    taviro_sds_tests:sds/tests/TSdbFactoryTest.cpp
    taviro_sds_tests:sds/tests/TSdbOutputEinrichtungTest.cpp
    taviro_sds_tests:sds/tests/TSdbOutputPdfTest.cpp
    taviro_sds_tests:sds/tests/TSdbOutputSprachenTest.cpp
    taviro_sds_tests:sds/tests/TSdbOutputTest.cpp
    taviro_sds_tests:sds/tests/WertZeileTest.cpp
)

foreach(entry IN LISTS taviro_unity_alone)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 file)
    if(TARGET ${target})
        set_source_files_properties("${PROJECT_SOURCE_DIR}/${file}" TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endforeach()
