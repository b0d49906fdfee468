# The layers of the program, bottom first: one row a source folder, with its
# library target, the targets its files may include (lower rows only; what
# those use comes along) and the libraries it links. A folder with sources
# and no row stops the configure step; an include the rows do not allow
# fails the `layering` test.
#
#             target              folder                          USES (targets it may include)                   LIBS
# Plain value types and records, at the bottom.
morvane_layer(CommonValues        common/data/values              USES                                            LIBS Qt5::Core)
morvane_layer(CommonRecords       common/communication/records    USES                                            LIBS Qt5::Core Qt5::Network)
morvane_layer(CommonLog           common/communication/log        USES                                            LIBS Qt5::Core)
# Opening only what is a regular file, for every reader of a file the user names.
morvane_layer(CommonRegularFile   common/data/files/regular       USES                                            LIBS Qt5::Core)
# Links, commands, coders, the command engine and the in-band layer.
morvane_layer(CommonLinks         common/communication/links      USES CommonRecords                              LIBS Qt5::Network Qt5::SerialPort)
morvane_layer(CommonCommands      common/communication/commands   USES CommonRecords                              LIBS Qt5::Core)
morvane_layer(CommonCoders        common/communication/coders     USES                                            LIBS Qt5::Core)
morvane_layer(CommonEngine        common/communication/engine     USES CommonCommands CommonLinks CommonLog       LIBS Qt5::Core)
morvane_layer(CommonInband        common/communication/inband     USES CommonLinks                                LIBS Qt5::Core)
# Firmware upload and the device engine.
morvane_layer(CommonFirmware      common/communication/firmware   USES CommonEngine CommonRegularFile             LIBS Qt5::Core)
morvane_layer(CommonDevice        common/communication/device     USES CommonCommands CommonFirmware CommonInband LIBS Qt5::Core)
# Network modules' wire layer, tasks and module objects.
morvane_layer(CommonModules       common/modules                  USES CommonCommands CommonLog CommonRecords     LIBS Qt5::Network Qt5::SerialPort)
# Device search: the found-device list, the probes and the serial port search.
morvane_layer(CommonSearch        common/search                   USES CommonDevice                               LIBS Qt5::Core Qt5::SerialPort)
# Connection managers: one connect or disconnect at a time, the identity read after it.
morvane_layer(CommonConnection    common/communication/connection USES CommonSearch                               LIBS Qt5::Core)
# The network half of the search: module discovery, devices behind modules, then the engine over both halves.
morvane_layer(CommonModuleDiscovery common/search/discovery       USES CommonModules                              LIBS Qt5::Network)
morvane_layer(CommonNetworkSearch common/search/network           USES CommonModuleDiscovery CommonSearch CommonLinks LIBS Qt5::Network)
morvane_layer(CommonSearchEngine  common/search/engine            USES CommonNetworkSearch CommonSearch           LIBS Qt5::Network)
# Each write of the user's settings checked, its failure handed to the one check.
morvane_layer(CommonSettingsStore common/data/settings/store    USES                                            LIBS Qt5::Core)
# Translation and message boxes, which every window-side layer uses.
morvane_layer(CommonTranslation   common/shell/translation        USES CommonSettingsStore                        LIBS Qt5::Core)
morvane_layer(CommonMessages      common/shell/messages           USES CommonTranslation                          LIBS Qt5::Widgets)
# The search's stored modes and baud rates and their dialog.
morvane_layer(CommonSearchSettings common/search/settings         USES CommonSearch CommonMessages                LIBS Qt5::Widgets)
# Data presentation: files, tables and filters, CSV, the settings model,
# plots, value dialogs, setting rows, run contexts and the tabs' import and export.
morvane_layer(CommonFiles         common/data/files               USES CommonMessages CommonRegularFile           LIBS Qt5::Widgets)
morvane_layer(CommonFilters       common/data/filters             USES CommonTranslation                          LIBS Qt5::Widgets)
morvane_layer(CommonTables        common/data/tables              USES CommonFilters                              LIBS Qt5::Widgets)
morvane_layer(CommonCsv           common/data/csv                 USES CommonFiles CommonValues                   LIBS Qt5::Core)
morvane_layer(CommonSettings      common/data/settings            USES CommonTranslation CommonTables             LIBS Qt5::Widgets Qt5::Network)
morvane_layer(CommonCsvSettings   common/data/csv/appmodel        USES CommonCsv CommonSettings                   LIBS Qt5::Widgets)
morvane_layer(CommonWidgets       common/data/widgets             USES                                            LIBS Qt5::Widgets)
morvane_layer(CommonPlots         common/data/plots               USES CommonTranslation CommonValues             LIBS Qt5::Widgets Qwt::Qwt)
morvane_layer(CommonImportExport  common/data/importexport        USES CommonPlots CommonCsv                      LIBS Qt5::Core)
morvane_layer(CommonDialogs       common/data/dialogs             USES CommonTranslation                          LIBS Qt5::Widgets)
morvane_layer(CommonConverters    common/data/converters          USES                                            LIBS Qt5::Core)
morvane_layer(CommonRows          common/data/rows                USES CommonDialogs                              LIBS Qt5::Widgets)
morvane_layer(CommonRunContext    common/data/runcontext          USES CommonRows CommonConverters CommonTranslation LIBS Qt5::Widgets)
# Report templates laid out and printed to PDF, and the one-shot report runner.
morvane_layer(CommonReports       common/data/reports             USES CommonSettings CommonTables CommonFiles CommonValues LIBS Qt5::Widgets Qt5::PrintSupport)
# The network modules' dialogs, over the settings table.
morvane_layer(CommonModuleDialogs common/modules/dialogs          USES CommonModules CommonSettings               LIBS Qt5::Widgets)
# A module's settings change: disconnect, write, reconnect; and its progress dialog.
morvane_layer(CommonSettingsChange common/communication/settingschange USES CommonConnection CommonModules     LIBS Qt5::Core)
morvane_layer(CommonSettingsChangeDialog common/communication/settingschange/dialog USES CommonSettingsChange LIBS Qt5::Widgets)
# The search and connection state between the search tab, the engine and the connection manager.
morvane_layer(CommonSearchContext common/search/context          USES CommonSearchEngine CommonConnection CommonModules LIBS Qt5::Network)
# The communication stack: the one owner of the threads, managers, search and settings changer.
morvane_layer(CommonStack         common/communication/stack      USES CommonSearchContext CommonSettingsChange   LIBS Qt5::Network)
# The shell: style sheets, the tab base, close handling, notices, status bar, window frame.
morvane_layer(CommonShell         common/shell                    USES                                            LIBS Qt5::Core)
morvane_layer(CommonStyle         common/shell/style              USES                                            LIBS Qt5::Widgets)
morvane_layer(CommonTabs          common/shell/tabs               USES CommonStyle CommonTranslation CommonWidgets LIBS Qt5::Widgets)
morvane_layer(CommonClose         common/shell/close              USES CommonMessages CommonPlots                 LIBS Qt5::Widgets)
morvane_layer(CommonNotices       common/shell/notices            USES CommonRecords CommonMessages               LIBS Qt5::Widgets)
morvane_layer(CommonStatusBar     common/shell/statusbar          USES CommonNotices CommonWidgets                LIBS Qt5::Widgets)
morvane_layer(CommonWindow        common/shell/window             USES CommonTabs CommonClose CommonStatusBar CommonFiles LIBS Qt5::Widgets Qt5::Svg)
# The firmware dialog, and the terminal tab with its communication log view.
morvane_layer(CommonFirmwareDialog common/communication/firmware/dialog USES CommonFirmware CommonMessages CommonFiles CommonStyle LIBS Qt5::Widgets Qt5::SerialPort)
morvane_layer(CommonTerminal      common/shell/terminal           USES CommonTabs CommonClose CommonNotices CommonTables CommonCsv CommonImportExport CommonWidgets CommonCoders CommonDevice LIBS Qt5::Widgets)
# The search tab: the found-device table, the no-device and tutorial dialogs, the tab page and its controller.
morvane_layer(CommonSearchDialogs common/search/dialogs          USES CommonMessages CommonWidgets                           LIBS Qt5::Widgets)
morvane_layer(CommonSearchTab     common/search/tab              USES CommonSearchDialogs CommonSearchContext CommonSearchSettings CommonModuleDialogs CommonSettingsChangeDialog CommonTabs CommonTables LIBS Qt5::Widgets)
# The shared composition root: the shared services, the communication stack and the close sequence.
morvane_layer(CommonContext       common/shell/context            USES CommonStack CommonTerminal CommonWindow CommonSearchTab CommonCsvSettings LIBS Qt5::Widgets)
# The application: the stand's units and limits, program models, device protocols.
morvane_layer(RynCodec            app/communication/codec         USES CommonValues                               LIBS Qt5::Core)
morvane_layer(RynPrograms         app/stand/programs              USES RynCodec CommonFiles                       LIBS Qt5::Core)
morvane_layer(RynProgramBoxes     app/stand/programs/boxes        USES CommonWidgets                              LIBS Qt5::Widgets)
morvane_layer(RynForceGauge       app/communication/forcegauge    USES CommonDevice                               LIBS Qt5::Core)
morvane_layer(RynFirmware         app/communication/firmware      USES CommonFirmware                             LIBS Qt5::Core)
morvane_layer(RynStand            app/communication/stand         USES RynPrograms RynFirmware CommonDevice CommonValues LIBS Qt5::Core)
# The application's search filter and probe factory.
morvane_layer(RynSearch           app/search                      USES RynForceGauge RynStand CommonSearchSettings LIBS Qt5::Core)
# Request tasks and their queue, then the controllers, the window's face of the devices.
morvane_layer(RynTasks            app/communication/tasks         USES RynStand                                   LIBS Qt5::Core)
morvane_layer(RynControllers      app/communication/controllers   USES RynTasks RynForceGauge CommonTranslation CommonConnection LIBS Qt5::Core)
# The stand program editors: parameter forms, step and profile editors.
morvane_layer(RynEditors          app/stand/editors               USES RynPrograms CommonWidgets CommonTranslation LIBS Qt5::Widgets)
# The measurement tabs' run data and report metadata.
morvane_layer(RynMeasurement      app/measurement                 USES CommonRunContext                           LIBS Qt5::Widgets)
# Result files' time column and labels, the stand run, its recalculation,
# result file and program controls, and the tabs' texts.
morvane_layer(RynResults          app/measurement/results         USES RynCodec CommonValues CommonCsv            LIBS Qt5::Core)
morvane_layer(RynStandRun         app/measurement/stand           USES RynMeasurement RynResults RynStand RynProgramBoxes CommonTables CommonClose CommonCsv CommonShell CommonWidgets LIBS Qt5::Widgets)
morvane_layer(RynTabTexts         app/measurement/texts           USES CommonTranslation                          LIBS Qt5::Core)
# The gauge and stand PDF reports over the run data and report metadata.
morvane_layer(RynReports          app/reports                     USES RynMeasurement RynCodec CommonReports      LIBS Qt5::Widgets)
# The stand view's file actions: CSV save and load and the PDF report.
morvane_layer(RynStandImportExport app/measurement/stand/importexport USES RynStandRun RynReports CommonImportExport LIBS Qt5::Widgets)
# The application's shell: page helpers, the application's messages, its window.
morvane_layer(RynShell            app/shell                       USES CommonTranslation CommonWidgets            LIBS Qt5::Widgets)
morvane_layer(RynMessages         app/shell/messages              USES CommonMessages                             LIBS Qt5::Widgets)
# The stand view page: its form, buttons, icon actions, table and plots.
morvane_layer(RynStandView       app/measurement/stand/view      USES RynStandRun RynTabTexts RynShell CommonTabs CommonWidgets CommonStyle LIBS Qt5::Widgets Qwt::Qwt)
# What the program does with the controllers' signals: messages, pages, listeners.
morvane_layer(RynHandlers         app/shell/handlers              USES RynMessages RynTasks RynShell CommonTabs CommonStatusBar CommonDevice LIBS Qt5::Widgets)
morvane_layer(RynWindow           app/shell/window                USES CommonWindow RynShell                      LIBS Qt5::Widgets)
# The firmware action's device choice and the stand's firmware back-end; the terminal's routing and commands.
morvane_layer(RynFirmwareUi       app/communication/firmwareui    USES CommonFirmwareDialog RynShell RynFirmware  LIBS Qt5::Widgets)
morvane_layer(RynTerminal         app/shell/terminal              USES CommonTerminal RynShell                    LIBS Qt5::Widgets)
# The stand configuration tab: its form, controllers and page.
morvane_layer(RynStandConfig      app/stand/config                USES RynEditors RynProgramBoxes RynControllers RynMessages RynShell CommonTabs CommonClose CommonFiles CommonStyle CommonRecords LIBS Qt5::Widgets)
# The gauge tab's view of the gauge controller: live samples and the SD card.
morvane_layer(RynGaugeView        app/communication/gaugeview     USES RynControllers                             LIBS Qt5::Core)
# The device side of the program: controllers over device objects, registered for connecting.
morvane_layer(RynDeviceContext    app/communication/context       USES RynGaugeView RynSearch                      LIBS Qt5::Core)
# The stand view's program execution over the stand's stored programs, and its manual mode.
morvane_layer(RynStandExecution   app/measurement/stand/execution USES RynStandRun RynStandConfig             LIBS Qt5::Widgets)
morvane_layer(RynStandManual      app/measurement/stand/manual    USES RynStandExecution                      LIBS Qt5::Widgets)
# The gauge's SD card: its file format, the card and preview dialogs.
morvane_layer(RynGaugeSd          app/measurement/gauge/sd        USES RynGaugeView CommonFiles CommonTranslation  LIBS Qt5::Widgets)
# The force-gauge run: rows and statistics, the live sample path, the result file.
morvane_layer(RynGaugeRun         app/measurement/gauge           USES RynMeasurement RynResults RynGaugeView CommonTables CommonClose CommonCsv CommonImportExport CommonCoders CommonShell LIBS Qt5::Widgets)
# The force-gauge tab: its logic, controller, page, bundle and the close guard.
morvane_layer(RynGaugeTab         app/measurement/gauge/tab       USES RynGaugeRun RynGaugeSd RynReports RynTabTexts RynShell RynStandConfig CommonTabs LIBS Qt5::Widgets)
# The application settings tab: the CSV separators, its controller and bundle.
morvane_layer(RynAppSettings      app/shell/settings              USES CommonCsvSettings CommonTabs                LIBS Qt5::Widgets)
# The stand view's composition: the run, its file actions, both controllers and the page, wired.
morvane_layer(RynStandComposition app/measurement/stand/composition USES RynStandManual RynStandImportExport RynStandView RynEditors RynControllers RynMessages CommonRecords LIBS Qt5::Widgets)
# The application's composition root: device context, pages, handlers and the close guard.
morvane_layer(RynContext          app/shell/context               USES RynDeviceContext RynStandConfig RynHandlers RynWindow RynFirmwareUi RynTerminal RynTabTexts RynGaugeTab RynAppSettings RynStandComposition CommonContext LIBS Qt5::Widgets)
# The program's entry function: start-up and shut-down around the event loop.
morvane_layer(RynMain             app/main                        USES RynContext                                 LIBS Qt5::Widgets)
