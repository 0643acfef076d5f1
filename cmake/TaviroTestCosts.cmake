# The seconds the long ctest entries take in the plain suite, for their COST property (read by
# TaviroTestEntriesScript.cmake). ctest starts the costliest entries first, but learns the costs
# only from a run in the same tree: without these a fresh tree may start a minute-long entry
# last, and one core runs it alone at the end. The figures need only their order to be right;
# an entry not listed costs nothing and starts after these.
set(taviro_test_costs
    documents/labels/EtikettLesbarkeitTest=66
    apps/taviro-print/LabelPrintTest=31
    batch/LocaleLimitedLoadTest=30
    apps/taviro-print/OutsideDataTest=29
    apps/taviro-print/BadInputTest=29
    documents/labels/TEtikettTest=22
    batch/LineBreakReuseTest=21
    apps/taviro-print/SharedOutputFolderTest=20
    apps/taviro-print/PageBackgroundTest=19
    sds/SampleSheetReadBackTest=15
    online/TServiceOrdavelModuleTest=13
    documents/labels/EtikettPdfTest=11
    apps/taviro-print/PackageSizeLabelsTest=11
    desktop/PreviewMatchesPrintTest=11
    apps/taviro-print/PointsDocumentTest=10
    batch/SheetReadBackTest=10
    apps/taviro-print/SdbBatchTest=9
    apps/taviro-print/SdbEndToEndTest=9
    apps/taviro-print/BatchMemoryTest=9
    sds/LongItemsReadBackTest=8
    desktop/LabelOptionsTest=8
    batch/DocumentKindsReadBackTest=7
    apps/taviro-print/MissingFontsTest=7
    sds/SheetLanguagesPdfTest=6
    desktop/TAusgabeFormTest=6
    apps/taviro-print/ReleaseAndApplicabilityTest=6
    desktop/TDruckenFormTest=6
    batch/BatchRunTest=5
    desktop/LabelPreviewNotesTest=5
)
