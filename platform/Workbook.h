// The spreadsheet application stand-in: application, workbooks, worksheets, ranges, cells and their formats.
#pragma once

#include "platform/Services.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace plat::xl {

// The spreadsheet application's own constants, under the names its automation interface gives them.
inline constexpr int xlNone = -4142;
inline constexpr int xlAutomatic = -4105;
inline constexpr int xlSolid = 1;
// Border line styles and weights.
inline constexpr int xlContinuous = 1, xlDash = -4115, xlDot = -4118, xlDouble = -4119, xlDashDot = 4,
                     xlDashDotDot = 5, xlSlantDashDot = 13, xlLineStyleNone = -4142;
inline constexpr int xlHairline = 1, xlThin = 2, xlMedium = -4138, xlThick = 4;
// Border positions.
inline constexpr int xlEdgeLeft = 7, xlEdgeTop = 8, xlEdgeBottom = 9, xlEdgeRight = 10, xlInsideVertical = 11,
                     xlInsideHorizontal = 12;
inline constexpr int xlUnderlineStyleNone = -4142, xlUnderlineStyleSingle = 2, xlUnderlineStyleDouble = -4119;
inline constexpr int xlSheetVisible = -1, xlSheetHidden = 0, xlSheetVeryHidden = 2;

// The limits of the binary workbook format.
inline constexpr int kMaxRows = 65536;
inline constexpr int kMaxColumns = 256;

// Error numbers the application raises; descriptions go to the user as they stand.
inline constexpr long kErrSubscript = 9;
inline constexpr long kErrOutOfMemory = 7;
inline constexpr long kErrApplication = 1004;  // also: a workbook of the same name is already open
inline constexpr long kErrFileNotFound = 53;
inline constexpr long kErrBadFile = 321;  // the file is not a workbook the reader can take

// A colour given by palette number (1 to 56, or xlAutomatic) or by &HBBGGRR value.
struct ColorRef {
    int index = xlAutomatic;
    std::optional<std::uint32_t> rgb;
    friend bool operator==(const ColorRef&, const ColorRef&) = default;
};

// The 56 colours of the default palette, &HBBGGRR, for palette numbers 1 to 56.
std::uint32_t DefaultPaletteColor(int colorIndex);
// The palette number nearest to an &HBBGGRR colour.
int NearestColorIndex(std::uint32_t rgb);

struct FillFormat {
    int pattern = xlNone;  // xlNone or xlSolid
    ColorRef color;
    friend bool operator==(const FillFormat&, const FillFormat&) = default;
};

struct FontFormat {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false, italic = false, strikethrough = false, superscript = false, subscript = false;
    bool outlineFont = false, shadow = false;
    int underline = xlUnderlineStyleNone;
    ColorRef color;
    friend bool operator==(const FontFormat&, const FontFormat&) = default;
};

struct BorderFormat {
    int lineStyle = xlLineStyleNone;
    int weight = xlThin;
    ColorRef color;
    friend bool operator==(const BorderFormat&, const BorderFormat&) = default;
};

// Alignment in the file's own codes (horizontal 0 general to 7, vertical 0 top to 4), carried through files.
struct AlignmentFormat {
    int horizontal = 0;
    int vertical = 2;
    bool wrap = false;
    friend bool operator==(const AlignmentFormat&, const AlignmentFormat&) = default;
};

struct CellFormat {
    FillFormat fill;
    FontFormat font;
    BorderFormat left, top, right, bottom;
    AlignmentFormat alignment;
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// A two-dimensional array of values whose bounds are its own (the runtime's Dim a(l1 To u1, l2 To u2)).
// A default-made array was never dimensioned: its bounds read as 0.
class Array2D {
public:
    Array2D() = default;
    Array2D(int lower1, int upper1, int lower2, int upper2);
    bool Dimensioned() const { return dimensioned_; }
    int LBound(int dimension) const;
    int UBound(int dimension) const;
    QVariant& operator()(int i, int j);
    const QVariant& operator()(int i, int j) const;

private:
    bool dimensioned_ = false;
    int l1_ = 0, u1_ = 0, l2_ = 0, u2_ = 0;
    std::vector<QVariant> data_;
};

class Application;
class Workbook;
class Worksheet;

struct Cell {
    QVariant value;  // QString, double, bool or empty
    CellFormat format;
};

struct ColumnInfo {
    std::optional<double> width;  // in characters of the standard font
    bool hidden = false;
    std::optional<CellFormat> format;
};

class Interior;
class Font;
class Border;

// A block of cells (rows and columns from 1); whole columns and rows span the format's limits.
class Range {
public:
    Range(Worksheet* sheet, int row1, int column1, int row2, int column2);

    Worksheet& Sheet() const { return *sheet_; }
    int Row() const { return r1_; }
    int Column() const { return c1_; }
    int LastRow() const { return r2_; }
    int LastColumn() const { return c2_; }
    int RowsCount() const { return r2_ - r1_ + 1; }
    int ColumnsCount() const { return c2_ - c1_ + 1; }
    bool WholeColumns() const { return r1_ == 1 && r2_ == kMaxRows; }
    bool WholeRows() const { return c1_ == 1 && c2_ == kMaxColumns; }

    // The first cell's value, and a table of the whole block (rows and columns from 1).
    QVariant Value() const;
    std::vector<std::vector<QVariant>> Values() const;
    // Every cell of the block gets the value.
    void SetValue(const QVariant& value) const;
    // Writes the array into the block by position, as assigning an array to Range.Cells does.
    void SetCells(const Array2D& values) const;

    xl::Interior Interior() const;
    xl::Font Font() const;
    xl::Border Borders(int which) const;

    void SetColumnWidth(double width) const;
    double ColumnWidth() const;
    // Hides or shows the block's columns.
    void SetColumnsHidden(bool hidden) const;
    bool ColumnsHidden() const;

    // Changes one property of every cell of the block, and of the column and sheet formats it covers.
    void Format(const std::function<void(CellFormat&)>& change) const;
    CellFormat FirstFormat() const;

private:
    Worksheet* sheet_;
    int r1_, c1_, r2_, c2_;
};

// What the range's properties of formatting act on.
class Interior {
public:
    explicit Interior(Range range) : range_(std::move(range)) {}
    void SetColor(std::uint32_t rgb) const;
    std::uint32_t Color() const;
    void SetColorIndex(int index) const;
    int ColorIndex() const;
    void SetPattern(int pattern) const;
    int Pattern() const;

private:
    Range range_;
};

class Font {
public:
    explicit Font(Range range) : range_(std::move(range)) {}
    void SetName(const QString& name) const;
    void SetSize(double size) const;
    void SetBold(bool on) const;
    void SetItalic(bool on) const;
    void SetStrikethrough(bool on) const;
    void SetSuperscript(bool on) const;
    void SetSubscript(bool on) const;
    void SetOutlineFont(bool on) const;
    void SetShadow(bool on) const;
    void SetUnderline(int style) const;
    void SetColorIndex(int index) const;
    void SetColor(std::uint32_t rgb) const;
    FontFormat Get() const;

private:
    Range range_;
};

class Border {
public:
    Border(Range range, int which) : range_(std::move(range)), which_(which) {}
    void SetLineStyle(int style) const;
    void SetWeight(int weight) const;
    void SetColorIndex(int index) const;
    BorderFormat Get() const;

private:
    Range range_;
    int which_;
};

class Worksheet {
public:
    Worksheet(Workbook* parent, QString name);

    const QString& Name() const { return name_; }
    // Raises 1004 for an empty, too long, duplicate or forbidden name.
    void SetName(const QString& name);
    int Visible() const { return visible_; }
    void SetVisible(int state);
    // Removes the sheet from its workbook; the object is gone afterwards. The last visible sheet stays (1004).
    void Delete();
    // Moves the sheet before another sheet of the same workbook.
    void Move(Worksheet& before);

    xl::Range Range(const QString& address);
    xl::Range Cells() { return xl::Range(this, 1, 1, kMaxRows, kMaxColumns); }
    xl::Range Cells(int row, int column);
    xl::Range Columns(const QString& address);
    // The block from the first to the last cell that holds a value or a format (A1 when there is none).
    xl::Range UsedRange();

    Workbook& Parent() const { return *parent_; }
    xl::Application& Application() const;

    // The model underneath, for the file writer and reader.
    std::map<std::pair<int, int>, Cell>& CellMap() { return cells_; }
    const std::map<std::pair<int, int>, Cell>& CellMap() const { return cells_; }
    std::map<int, ColumnInfo>& ColumnMap() { return columns_; }
    const std::map<int, ColumnInfo>& ColumnMap() const { return columns_; }
    CellFormat& SheetFormat() { return sheetFormat_; }
    const CellFormat& SheetFormat() const { return sheetFormat_; }
    // The format a cell shows: its own, else its column's, else the sheet's.
    CellFormat FormatAt(int row, int column) const;
    Cell& CellAt(int row, int column);

private:
    Workbook* parent_;
    QString name_;
    int visible_ = xlSheetVisible;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, ColumnInfo> columns_;
    CellFormat sheetFormat_;
};

// The workbook's sheets, counted from 1.
class Sheets {
public:
    explicit Sheets(Workbook& book) : book_(book) {}
    int Count() const;
    // Raise 9 when there is no such sheet.
    Worksheet& Item(int index) const;
    Worksheet& Item(const QString& name) const;
    // A new sheet before the active one, named after the next free number; it becomes the active sheet.
    Worksheet& Add() const;

private:
    Workbook& book_;
};

struct Window {
    int windowState = 0;
    QString caption;
};

class Workbook {
public:
    Workbook(xl::Application* application, QString name);
    ~Workbook();

    const QString& Name() const { return name_; }
    // The file the workbook was opened from or saved to; empty for a new one.
    const QString& FullName() const { return path_; }
    Sheets Worksheets() { return Sheets(*this); }
    bool Saved() const { return saved_; }
    void SetSaved(bool saved) { saved_ = saved; }
    // Write the file by atomic replacement; a failure raises 1004 and leaves any old file as it was.
    void Save();
    void SaveAs(const QString& path);
    xl::Application& Application() const { return *application_; }
    Window& GetWindow() { return window_; }

    // What a file held that the writer cannot carry (formulas, pictures, ...); saving such a workbook is refused.
    const QString& UncarriedContent() const { return uncarried_; }
    void SetUncarriedContent(const QString& what) { uncarried_ = what; }

    // The model underneath.
    std::vector<std::unique_ptr<Worksheet>>& SheetList() { return sheets_; }
    const std::vector<std::unique_ptr<Worksheet>>& SheetList() const { return sheets_; }
    int ActiveSheetIndex() const { return active_; }
    void SetActiveSheetIndex(int index) { active_ = index; }
    void SetPath(const QString& path);

private:
    friend class Sheets;
    xl::Application* application_;
    QString name_;
    QString path_;
    bool saved_ = true;
    int active_ = 0;
    int nextSheetNumber_ = 1;
    QString uncarried_;
    Window window_;
    std::vector<std::unique_ptr<Worksheet>> sheets_;
};

class Workbooks {
public:
    explicit Workbooks(xl::Application& app) : app_(app) {}
    // Reads an .xls file; raises 1004 when a workbook of the same name is open, 53 or 321 when the file
    // is missing or cannot be read.
    Workbook& Open(const QString& path) const;
    // A new workbook of SheetsInNewWorkbook empty sheets.
    Workbook& Add() const;
    int Count() const;
    Workbook& Item(int index) const;

private:
    xl::Application& app_;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    bool DisplayAlerts() const { return displayAlerts_; }
    void SetDisplayAlerts(bool on) { displayAlerts_ = on; }
    int SheetsInNewWorkbook() const { return sheetsInNewWorkbook_; }
    void SetSheetsInNewWorkbook(int count) { sheetsInNewWorkbook_ = count < 1 ? 1 : count; }
    xl::Workbooks Workbooks() { return xl::Workbooks(*this); }
    // The window of the open workbook of that name; raises 9 when there is none.
    Window& Windows(const QString& bookName);
    Workbook* ActiveWorkbook() const;

    bool Visible() const { return visible_; }
    // Showing hands every open workbook to the desktop's spreadsheet program; one never saved goes
    // to the temporary folder first.
    void SetVisible(bool visible);
    // Closes every workbook without saving.
    void Quit();
    bool HasQuit() const { return quit_; }

    std::vector<std::unique_ptr<Workbook>>& BookList() { return books_; }

private:
    friend class xl::Workbooks;
    QString caption_;
    bool displayAlerts_ = true;
    bool visible_ = false;
    bool quit_ = false;
    int sheetsInNewWorkbook_ = 3;
    int nextBookNumber_ = 1;
    std::vector<std::unique_ptr<Workbook>> books_;
};

// The address of a block, as "A1", "A1:D27", "C:E" or "2:4"; false when it is not one.
bool ParseAddress(const QString& address, int& row1, int& column1, int& row2, int& column2);
// The column's letters, "A" to "IV".
QString ColumnLetters(int column);

}  // namespace plat::xl
