// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CommandTable.h"

namespace {

using T = CommandTarget;
using K = CommandShortcut;

// Prompts and tool tips are the two halves of each command's string; the texts
// (typos included) are the ones users know.
const std::vector<CommandRow> kRows = {
    // File
    {ID_FILE_NEW, "&New", "Create a new document", "New", ":/icons/new.svg", K::kNew, false, T::kApplication},
    {ID_FILE_OPEN, "&Open...", "Open an existing document", "Open", ":/icons/open.svg", K::kOpen, false,
     T::kApplication},
    {ID_BATCH_ANALYSIS, "&Batch Analysis...", "Analyse a table of rock units and show their results in a window",
     "Batch Analysis", "", K::kNone, false, T::kApplication},
    {ID_FILE_CLOSE, "&Close", "Close the active document", "Close", "", K::kNone, false, T::kDocument},
    {ID_FILE_SAVE, "&Save", "Save the active document", "Save", ":/icons/save.svg", K::kSave, false, T::kDocument},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name", "Save As", "", K::kNone, false,
     T::kDocument},
    {ID_EXPORT_IMAGE, "&Export Image File...", "Export JPG/BMP/PNG file", "Export Image File",
     ":/plot/icons/export-image.svg", K::kNone, false, T::kView},
    {ID_EXPORT_REPORT, "Export &Report...", "Write a report of the analysis to hand in, as PDF, ODF text or HTML",
     "Export Report", "", K::kNone, false, T::kMainWindow},
    {ID_REPORT_SETTINGS, "Report Settin&gs...", "Set the author, company, project number and logo of the reports",
     "Report Settings", "", K::kNone, false, T::kMainWindow},
    {ID_FILE_PAGE_SETUP, "Page Set&up...", "Change the printing options", "Page Setup", ":/icons/page-setup.svg",
     K::kNone, false, T::kApplication},
    {ID_FILE_PRINT, "&Print...", "Print the active document", "Print", ":/icons/print.svg", K::kPrint, false, T::kView},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages", "Print Preview", ":/icons/print-preview.svg",
     K::kNone, false, T::kView},
    // Documents never ask to be saved, so the prompt does not promise it.
    {ID_APP_EXIT, "E&xit", "Quit the application", "Exit", "", K::kNone, false, T::kMainWindow},
    // Edit
    // Undo and Redo act on the active analysis's history; the main window adds
    // the name of the step to the menu text and the tool tip.
    {ID_EDIT_UNDO, "&Undo", "Undo the last change to the analysis", "Undo", ":/icons/undo.svg", K::kUndo, false,
     T::kMainWindow},
    {ID_EDIT_REDO, "&Redo", "Redo the change last undone", "Redo", ":/icons/redo.svg", K::kRedo, false,
     T::kMainWindow},
    {ID_EDIT_COPY, "&Copy", "Copy the chart picture and put it on the Clipboard", "Copy Chart",
     ":/plot/icons/copy-chart.svg", K::kCopy, false, T::kView},
    {ID_COPY_DATA, "Copy &Data", "Copy the contents of the controls in the sidebar to the clipboard", "Copy Data",
     ":/plot/icons/copy-data.svg", K::kNone, false, T::kView},
    // View
    {ID_ZOOM_EXTENTS, "&Zoom Extents", "Zoom to the extents of all possible failure envelopes for the current sigci",
     "Zoom Extents", ":/plot/icons/zoom-extents.svg", K::kNone, false, T::kView},
    {ID_ZOOM_SURFACE, "Zoom Sur&face", "Zoom to the extents of the current failure surface", "Zoom Surface",
     ":/plot/icons/zoom-surface.svg", K::kNone, false, T::kView},
    {ID_ZOOM_IN, "Zoom &In", "Zoom in to 95% of the original area", "Zoom In", ":/plot/icons/zoom-in.svg", K::kNone,
     false, T::kView},
    {ID_ZOOM_OUT, "Zoom &Out", "Zoom out to 105% of the original area", "Zoom Out", ":/plot/icons/zoom-out.svg",
     K::kNone, false, T::kView},
    {ID_ZOOM_BOX, "Zoom &Box", "Zoom to a rectangle dragged over a plot (a drag with Shift held does so at any time)",
     "Zoom Box (or drag with Shift held)", ":/plot/icons/zoom-box.svg", K::kNone, true,
     T::kView},
    {ID_EQUAL_AXIS_SCALE, "&Equal Axis Scale",
     "Give a stress the same length on both axes; off, each plot is fitted to its own data", "Equal Axis Scale",
     ":/plot/icons/equal-axis-scale.svg", K::kNone, true, T::kApplication},
    {ID_LOCK_AXES, "&Lock Axes", "Fixes the current settings (range, etc) of the axes", "Lock Axes",
     ":/plot/icons/lock-axes.svg", K::kNone, true, T::kView},
    {ID_SIDE_BAR, "&Side Bar", "Show the data input sidebar", "Show/Hide Side Bar", ":/icons/side-bar.svg",
     K::kNone, true, T::kMainWindow},
    {ID_DISPLAY_OPTIONS, "&Display Options...", "Display Options", "Display Options", ":/icons/display-options.svg",
     K::kNone, false, T::kApplication},
    {ID_GRAYSCALE, "&Grayscale", "Convert the picture colors to grayscale", "Grayscale", ":/icons/grayscale.svg",
     K::kNone, true, T::kApplication},
    {ID_SHOW_LAB_DATA, "Show La&b Data", "Show the laboratory tests as points on the principal stress plot",
     "Show Lab Data", "", K::kNone, true, T::kApplication},
    {ID_SHOW_MOHR_CIRCLES, "Show Mohr &Circles",
     "Show the Mohr circle of each laboratory test on the normal-shear plot", "Show Mohr Circles", "", K::kNone, true,
     T::kApplication},
    // Analysis
    {ID_PROJECT_SETTINGS, "Pr&oject Settings...", "Modify the Project Settings", "Project Settings",
     ":/icons/project-settings.svg", K::kNone, false, T::kDocument},
    {ID_USE_LAB_DATA, "Use &Lab Data...", "Use lab data to define mi and sigci", "Use Lab Data",
     ":/icons/use-lab-data.svg", K::kNone, false, T::kDocument},
    // The side bar computes what it shows; it shows the active document.
    {ID_COMPUTE, "&Compute", "Compute failure envelope and display", "Compute Failure Envelope", ":/icons/compute.svg",
     K::kNone, false, T::kSideBar},
    {ID_PLOT_PRINCIPAL, "&Principal Stress Plot", "Plot major principal stress versus minor principal stress",
     "Principal Stress Plot", ":/plot/icons/plot-principal.svg", K::kNone, true, T::kView},
    {ID_PLOT_NORMAL_SHEAR, "&Normal vs Shear Stress", "Plot normal stress versus shear stress",
     "Normal vs. Shear Stress", ":/plot/icons/plot-shear.svg", K::kNone, true, T::kView},
    {ID_PLOT_BOTH, "Plot &Both", "Plot both a principal stress and shear-normal plot", "Plot Both",
     ":/plot/icons/plot-both.svg", K::kNone, true, T::kView},
    {ID_MOHR_COULOMB, "&Mohr-Coulomb Envelope", "Plot Mohr-Coulomb strength envelope", "Overlay Mohr-Coulomb Envelope",
     ":/plot/icons/mohr-coulomb.svg", K::kNone, true, T::kView},
    {ID_STRESS_SAMPLER, "&Stress Sampler", "Interactively sample the plots", "Stress Sampler",
     ":/plot/icons/stress-sampler.svg", K::kNone, true, T::kView},
    {ID_INSTANTANEOUS_SAMPLER, "&Instantaneous MC Sampler",
     "Interactively determine the instaneous Mohr-Coulomb parameters", "Instantaneous MC Sampler",
     ":/plot/icons/instantaneous-sampler.svg", K::kNone, true, T::kView},
    {ID_UNCERTAINTY, "&Uncertainty...",
     "Estimate characteristic values and sensitivities from distributions of the inputs", "Uncertainty",
     ":/icons/uncertainty.svg", K::kNone, false, T::kDocument},

    {ID_ROCK_MASS_MODULUS, "&Rock Mass Modulus...", "Compare estimates of the rock mass deformation modulus",
     "Rock Mass Modulus", ":/icons/rock-mass-modulus.svg", K::kNone, false, T::kDocument},

    {ID_QUANTIFIED_GSI, "&Quantified GSI...", "Compute GSI from joint condition and RQD", "Quantified GSI",
     ":/icons/quantified-gsi.svg", K::kNone, false, T::kDocument},

    // The toolbar's Excel button and File > Export to Excel: one command.
    {ID_EXCEL, "Export &to Excel...", "Export Data to Excel and create plots of the data", "Excel",
     ":/plot/icons/excel.svg", K::kNone, false, T::kView},
    // Window
    {ID_WINDOW_NEW, "&New Window", "Open another window for the active document", "New Window",
     ":/icons/new-window.svg", K::kNone, false, T::kMainWindow},
    {ID_WINDOW_CASCADE, "&Cascade", "Arrange windows so they overlap", "Cascade Windows", ":/icons/cascade.svg",
     K::kNone, false, T::kMainWindow},
    {ID_WINDOW_TILE_HORZ, "Tile &Horizontally", "Arrange windows as non-overlapping tiles", "Tile Horizontally",
     ":/icons/tile-horizontal.svg", K::kNone, false, T::kMainWindow},
    {ID_WINDOW_TILE_VERT, "Tile &Vertically", "Arrange windows as non-overlapping tiles", "Tile Vertically",
     ":/icons/tile-vertical.svg", K::kNone, false, T::kMainWindow},

    {ID_COMPARE_ANALYSES, "Compare &Open Analyses", "Plot the envelopes of every open analysis together",
     "Compare Open Analyses", ":/icons/compare-analyses.svg", K::kNone, false, T::kMainWindow},
    // Help
    {ID_HELP_USERS_GUIDE, "Quarzel User's Guide", "Quarzel User's Guide", "Quarzel User's Guide",
     ":/icons/help-guide.svg", K::kNone, false, T::kApplication},
    {ID_HELP_HOEK_BROWN_2002, "Hoek-Brown Criterion 2002", "Hoek-Brown Failure Criterion - 2002 Edition",
     "Hoek-Brown Criterion 2002", ":/icons/help-hb2002.svg", K::kNone, false, T::kApplication},
    {ID_HELP_HISTORY, "Hoek-Brown History", "History of the Hoek-Brown Failure Criterion", "Hoek-Brown History",
     ":/icons/help-history.svg", K::kNone, false, T::kApplication},
    {ID_APP_ABOUT, "&About Quarzel...", "Display program information, version number and copyright", "About",
     ":/icons/about.svg", K::kNone, false, T::kApplication},
};

// A one-letter name keeps the id lists below readable. It is a compile-time constant, so the lists
// that use it do not depend on the order in which static objects are built.
const int S = kSeparator;

}  // namespace

// Hands out the one table, not a copy. The table is const and lives until the program ends, so a
// reference, a row's address or one of its texts (string literals) can be kept. It is built when
// this file's static objects are, so it must not be read from the initialiser of a static object
// in another file.
const std::vector<CommandRow>& CommandRows() { return kRows; }

// Searches the rows from the top and returns the address of the one in the table, which the caller
// may keep but does not own. For ID_FILE_SAVE it passes New, Open, Batch Analysis and Close and
// returns the fifth row, whose target is kDocument. The search is linear, which is cheap for a
// table this short, and the order of the rows does not change what is found as long as each id has
// one row.
const CommandRow* FindCommand(int id) {
  // The loop variable has to be a reference: the address of a copy would dangle as soon as the
  // function returned. The first match wins, so a second row with the same id would still be
  // listed by CommandRows() but never be found here.
  for (const CommandRow& row : kRows)
    if (row.id == id) return &row;
  // The table names neither kSeparator nor kRecentFilesPlace, so code that walks a menu, toolbar
  // or context list has to deal with these marks before it uses the result as a row.
  return nullptr;
}

// The commands here belong to the application or, for Exit, to the main window. None has the
// document, the view or the side bar as its target, and a command added here should keep to that,
// because this bar is shown when there is no active document to handle it.
const std::vector<MenuLayout>& DefaultMenus() {
  // Built at the first call and kept from then on; the language makes that first call safe to race
  // between threads. The entries leave out windowList, so it keeps its default of false and
  // neither menu lists the open windows.
  static const std::vector<MenuLayout> menus = {
      {"&File", {ID_FILE_NEW, ID_FILE_OPEN, ID_BATCH_ANALYSIS, S, kRecentFilesPlace, S, ID_APP_EXIT}},
      {"&Help", {ID_APP_ABOUT}},
  };
  // Callers share this one const vector, so whoever builds the menu bar may hold the reference
  // while switching between the two layouts.
  return menus;
}

// Holds every row of the table exactly once, so a new command that is missing here cannot be
// reached from the menu bar. It also contains all that DefaultMenus() shows, under the same File
// and Help titles, so opening a document adds entries and takes none away. Mnemonics come from the
// rows' texts and have to be weighed per menu: in File, e and x belong to Export Image File and
// Exit, so Export to Excel answers to t.
const std::vector<MenuLayout>& DocumentMenus() {
  // The titles answer to F, E, V, A, W and H, so another menu needs a letter outside these. The
  // recent files sit between two separators, just before the one that sets off Exit. Only the
  // Window menu passes true for windowList; its open windows come after Compare Open Analyses, the
  // last id of its list.
  static const std::vector<MenuLayout> menus = {
      {"&File",
       {ID_FILE_NEW, ID_FILE_OPEN, ID_BATCH_ANALYSIS, ID_FILE_CLOSE, S, ID_FILE_SAVE, ID_FILE_SAVE_AS, S, ID_EXPORT_IMAGE,
        ID_EXCEL, S, ID_EXPORT_REPORT, ID_REPORT_SETTINGS, S, ID_FILE_PAGE_SETUP, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, S,
        kRecentFilesPlace, S, ID_APP_EXIT}},
      {"&Edit", {ID_EDIT_UNDO, ID_EDIT_REDO, S, ID_EDIT_COPY, ID_COPY_DATA}},
      {"&View",
       {ID_DISPLAY_OPTIONS, ID_GRAYSCALE, S, ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_BOX,
        ID_LOCK_AXES, S, ID_EQUAL_AXIS_SCALE, S, ID_SHOW_LAB_DATA, ID_SHOW_MOHR_CIRCLES, S, ID_SIDE_BAR}},
      {"&Analysis",
       {ID_PROJECT_SETTINGS, ID_USE_LAB_DATA, ID_COMPUTE, S, ID_PLOT_PRINCIPAL, ID_PLOT_NORMAL_SHEAR, ID_PLOT_BOTH, S,
        ID_MOHR_COULOMB, S, ID_STRESS_SAMPLER, ID_INSTANTANEOUS_SAMPLER, S, ID_UNCERTAINTY, ID_ROCK_MASS_MODULUS,
        ID_QUANTIFIED_GSI}},
      {"&Window",
       {ID_WINDOW_NEW, S, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT, S, ID_COMPARE_ANALYSES},
       true},
      {"&Help", {ID_HELP_USERS_GUIDE, ID_HELP_HOEK_BROWN_2002, ID_HELP_HISTORY, S, ID_APP_ABOUT}},
  };
  // The returned layouts hold only ids and titles. Texts, icons and check marks come from the
  // rows, so changing a row changes the menu entry without an edit here.
  return menus;
}

// Every command listed here has a row with an icon. Rows whose icon is "", such as Save As or
// Export Report, are left to the menus, so a command needs an icon before its id is added to this
// list.
const std::vector<int>& ToolBarIds() {
  // One flat list in which S ends a group: New and Open form the first, Save alone the second. No
  // two separators stand side by side and none opens or closes the list, so whoever fills the
  // toolbar can add one for each S without checking for empty groups.
  static const std::vector<int> ids = {
      ID_FILE_NEW, ID_FILE_OPEN, S,
      ID_FILE_SAVE, S,
      ID_EDIT_UNDO, ID_EDIT_REDO, S,
      ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, S,
      ID_EDIT_COPY, ID_EXCEL, S,
      ID_WINDOW_TILE_VERT, S,
      ID_DISPLAY_OPTIONS, ID_GRAYSCALE, S,
      ID_ZOOM_EXTENTS, ID_ZOOM_SURFACE, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_BOX, ID_LOCK_AXES, S,
      ID_PROJECT_SETTINGS, ID_USE_LAB_DATA, ID_COMPUTE, S,
      ID_PLOT_PRINCIPAL, ID_PLOT_NORMAL_SHEAR, ID_PLOT_BOTH, S,
      ID_MOHR_COULOMB, S,
      ID_STRESS_SAMPLER, ID_INSTANTANEOUS_SAMPLER, S,
      ID_UNCERTAINTY, S,
      ID_HELP_HOEK_BROWN_2002,
  };
  // The order of the ids is the order of the buttons; it is independent of the order of the menus,
  // where Print Preview and Print, for example, come after the exports.
  return ids;
}

// Apart from Display Options, which the application handles, the commands here go to the plot
// view. Each is in the document menus too, so this menu is a shortcut and not the only way to a
// command.
const std::vector<ContextMenuEntry>& ContextMenuEntries() {
  static const std::vector<ContextMenuEntry> entries = {
      {ID_PLOT_PRINCIPAL, nullptr},
      {ID_PLOT_NORMAL_SHEAR, nullptr},
      {ID_PLOT_BOTH, nullptr},
      {S, nullptr},
      {ID_MOHR_COULOMB, nullptr},
      {S, nullptr},
      {ID_STRESS_SAMPLER, nullptr},
      // The context menu names the instantaneous sampler shorter.
      {ID_INSTANTANEOUS_SAMPLER, "&Instantaneous Sampler"},
      {S, nullptr},
      {ID_DISPLAY_OPTIONS, nullptr},
      {ID_EXPORT_IMAGE, nullptr},
  };
  // The override changes only the words shown: the id is the same, so target, icon and check mark
  // still come from the command's row.
  return entries;
}
