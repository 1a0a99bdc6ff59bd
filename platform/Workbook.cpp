// The spreadsheet application stand-in: the object model the exporter and its hosts drive.
#include "platform/Workbook.h"

#include "platform/AtomicFile.h"
#include "platform/Services.h"
#include "platform/XlsReader.h"
#include "platform/XlsWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>
#include <limits>

namespace plat::xl {

namespace {

// A block larger than this is refused instead of filling memory cell by cell.
constexpr qint64 kMaxBlockCells = 4LL * 1024 * 1024;

constexpr std::array<std::uint32_t, 56> kPalette = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000080, 0x008000,
    0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080, 0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC,
    0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC, 0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080,
    0x808000, 0xFF0000, 0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696, 0x663300, 0x669933,
    0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333};

[[noreturn]] void Raise(long number, const QString& description) { throw plat::Error(number, description); }

void CheckColorIndex(int index) {
    if (index != xlAutomatic && (index < 1 || index > 56))
        Raise(kErrApplication, QStringLiteral("O índice de cor deve estar entre 1 e 56."));
}

QVariant Normalized(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QString: return v.toString().isEmpty() ? QVariant() : v;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Double: case QMetaType::Float:
        return v.toDouble();
    default: {
        const QString text = v.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
}

int ColumnFromLetters(const QString& letters) {
    int column = 0;
    for (QChar ch : letters) column = column * 26 + (ch.toUpper().unicode() - 'A' + 1);
    return column;
}

}  // namespace

std::uint32_t DefaultPaletteColor(int colorIndex) {
    return colorIndex >= 1 && colorIndex <= 56 ? kPalette[size_t(colorIndex - 1)] : 0;
}

int NearestColorIndex(std::uint32_t rgb) {
    int best = 1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 1; i <= 56; ++i) {
        const std::uint32_t p = kPalette[size_t(i - 1)];
        long d = 0;
        for (int shift : {0, 8, 16}) {
            const long delta = long((rgb >> shift) & 0xFF) - long((p >> shift) & 0xFF);
            d += delta * delta;
        }
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

// ---- Array2D ----

Array2D::Array2D(int lower1, int upper1, int lower2, int upper2)
    : dimensioned_(true), l1_(lower1), u1_(std::max(upper1, lower1 - 1)), l2_(lower2), u2_(std::max(upper2, lower2 - 1)) {
    data_.resize(size_t(u1_ - l1_ + 1) * size_t(u2_ - l2_ + 1));
}

int Array2D::LBound(int dimension) const { return dimensioned_ ? (dimension == 1 ? l1_ : l2_) : 0; }
int Array2D::UBound(int dimension) const { return dimensioned_ ? (dimension == 1 ? u1_ : u2_) : 0; }

QVariant& Array2D::operator()(int i, int j) {
    if (!dimensioned_ || i < l1_ || i > u1_ || j < l2_ || j > u2_) Raise(kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
    return data_[size_t(i - l1_) * size_t(u2_ - l2_ + 1) + size_t(j - l2_)];
}

const QVariant& Array2D::operator()(int i, int j) const { return const_cast<Array2D&>(*this)(i, j); }

// ---- Addresses ----

QString ColumnLetters(int column) {
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26) letters.prepend(QChar('A' + (c - 1) % 26));
    return letters;
}

bool ParseAddress(const QString& address, int& row1, int& column1, int& row2, int& column2) {
    static const QRegularExpression cell(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    static const QRegularExpression column(QStringLiteral("^\\$?([A-Za-z]{1,3})$"));
    static const QRegularExpression row(QStringLiteral("^\\$?([0-9]{1,7})$"));
    const QStringList parts = address.trimmed().split(':');
    if (parts.isEmpty() || parts.size() > 2) return false;
    enum Kind { Cell, Column, Row } kinds[2] = {Cell, Cell};
    int rows[2] = {0, 0}, columns[2] = {0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        if (auto m = cell.match(parts[i]); m.hasMatch()) {
            kinds[i] = Cell, columns[i] = ColumnFromLetters(m.captured(1)), rows[i] = m.captured(2).toInt();
        } else if (auto m2 = column.match(parts[i]); m2.hasMatch()) {
            kinds[i] = Column, columns[i] = ColumnFromLetters(m2.captured(1));
        } else if (auto m3 = row.match(parts[i]); m3.hasMatch()) {
            kinds[i] = Row, rows[i] = m3.captured(1).toInt();
        } else {
            return false;
        }
    }
    if (parts.size() == 1) {
        if (kinds[0] != Cell) return false;
        rows[1] = rows[0], columns[1] = columns[0], kinds[1] = Cell;
    } else if (kinds[0] != kinds[1]) {
        return false;
    }
    if (kinds[0] == Column) rows[0] = 1, rows[1] = kMaxRows;
    if (kinds[0] == Row) columns[0] = 1, columns[1] = kMaxColumns;
    for (int i = 0; i < 2; ++i)
        if (rows[i] < 1 || rows[i] > kMaxRows || columns[i] < 1 || columns[i] > kMaxColumns) return false;
    row1 = std::min(rows[0], rows[1]), row2 = std::max(rows[0], rows[1]);
    column1 = std::min(columns[0], columns[1]), column2 = std::max(columns[0], columns[1]);
    return true;
}

// ---- Range ----

Range::Range(Worksheet* sheet, int row1, int column1, int row2, int column2)
    : sheet_(sheet), r1_(row1), c1_(column1), r2_(row2), c2_(column2) {}

xl::Interior Range::Interior() const { return xl::Interior(*this); }
xl::Font Range::Font() const { return xl::Font(*this); }
xl::Border Range::Borders(int which) const {
    if (which < xlEdgeLeft || which > xlInsideHorizontal)
        Raise(kErrApplication, QStringLiteral("Não é possível obter a propriedade Item da classe Borders."));
    return xl::Border(*this, which);
}

QVariant Range::Value() const {
    const auto& cells = sheet_->CellMap();
    const auto it = cells.find({r1_, c1_});
    return it == cells.end() ? QVariant() : it->second.value;
}

std::vector<std::vector<QVariant>> Range::Values() const {
    if (qint64(RowsCount()) * ColumnsCount() > kMaxBlockCells) Raise(kErrOutOfMemory, QStringLiteral("Memória insuficiente"));
    std::vector<std::vector<QVariant>> table(size_t(RowsCount()), std::vector<QVariant>(static_cast<size_t>(ColumnsCount())));
    const auto& cells = sheet_->CellMap();
    for (auto it = cells.lower_bound({r1_, c1_}); it != cells.end() && it->first.first <= r2_; ++it) {
        const auto [r, c] = it->first;
        if (c >= c1_ && c <= c2_) table[size_t(r - r1_)][size_t(c - c1_)] = it->second.value;
    }
    return table;
}

namespace {
void Put(Worksheet& sheet, int r, int c, const QVariant& value) {
    const QVariant v = Normalized(value);
    auto& cells = sheet.CellMap();
    if (!v.isValid()) {
        if (auto it = cells.find({r, c}); it != cells.end()) it->second.value = QVariant();
        return;
    }
    sheet.CellAt(r, c).value = v;
}
}  // namespace

void Range::SetValue(const QVariant& value) const {
    if (qint64(RowsCount()) * ColumnsCount() > kMaxBlockCells) Raise(kErrOutOfMemory, QStringLiteral("Memória insuficiente"));
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c) Put(*sheet_, r, c, value);
}

void Range::SetCells(const Array2D& values) const {
    if (!values.Dimensioned()) return;
    const int rows = std::min(RowsCount(), values.UBound(1) - values.LBound(1) + 1);
    const int columns = std::min(ColumnsCount(), values.UBound(2) - values.LBound(2) + 1);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) Put(*sheet_, r1_ + i, c1_ + j, values(values.LBound(1) + i, values.LBound(2) + j));
}

void Range::Format(const std::function<void(CellFormat&)>& change) const {
    auto& cells = sheet_->CellMap();
    auto& columns = sheet_->ColumnMap();
    if (WholeColumns() && WholeRows()) {
        change(sheet_->SheetFormat());
        for (auto& [c, info] : columns)
            if (info.format) change(*info.format);
        for (auto& [key, cell] : cells) change(cell.format);
        return;
    }
    if (WholeColumns()) {
        for (int c = c1_; c <= c2_; ++c) {
            ColumnInfo& info = columns[c];
            if (!info.format) info.format = sheet_->SheetFormat();
            change(*info.format);
        }
        for (auto& [key, cell] : cells)
            if (key.second >= c1_ && key.second <= c2_) change(cell.format);
        return;
    }
    // Rows and blocks have no format of their own in the file: their cells carry it.
    if (qint64(RowsCount()) * ColumnsCount() > kMaxBlockCells) Raise(kErrOutOfMemory, QStringLiteral("Memória insuficiente"));
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c) change(sheet_->CellAt(r, c).format);
}

CellFormat Range::FirstFormat() const { return sheet_->FormatAt(r1_, c1_); }

void Range::SetColumnWidth(double width) const {
    if (width < 0 || width > 255) Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade ColumnWidth da classe Range."));
    for (int c = c1_; c <= c2_; ++c) sheet_->ColumnMap()[c].width = width;
}

double Range::ColumnWidth() const {
    const auto& columns = sheet_->ColumnMap();
    const auto it = columns.find(c1_);
    return it != columns.end() && it->second.width ? *it->second.width : 8.43;
}

void Range::SetColumnsHidden(bool hidden) const {
    auto& columns = sheet_->ColumnMap();
    if (!hidden && WholeRows()) {
        for (auto& [c, info] : columns) info.hidden = false;
        return;
    }
    for (int c = c1_; c <= c2_; ++c) columns[c].hidden = hidden;
}

bool Range::ColumnsHidden() const {
    const auto& columns = sheet_->ColumnMap();
    const auto it = columns.find(c1_);
    return it != columns.end() && it->second.hidden;
}

// ---- Interior, Font, Border ----

void Interior::SetColor(std::uint32_t rgb) const {
    rgb &= 0xFFFFFF;
    range_.Format([rgb](CellFormat& f) {
        f.fill.color = ColorRef{NearestColorIndex(rgb), rgb};
        if (f.fill.pattern == xlNone) f.fill.pattern = xlSolid;
    });
}

std::uint32_t Interior::Color() const {
    const FillFormat fill = range_.FirstFormat().fill;
    if (fill.pattern == xlNone) return 0xFFFFFF;
    if (fill.color.rgb) return *fill.color.rgb;
    return fill.color.index == xlAutomatic ? 0xFFFFFF : DefaultPaletteColor(fill.color.index);
}

void Interior::SetColorIndex(int index) const {
    if (index == xlNone) {
        range_.Format([](CellFormat& f) { f.fill = FillFormat(); });
        return;
    }
    CheckColorIndex(index);
    range_.Format([index](CellFormat& f) {
        f.fill.color = ColorRef{index, std::nullopt};
        if (f.fill.pattern == xlNone) f.fill.pattern = xlSolid;
    });
}

int Interior::ColorIndex() const {
    const FillFormat fill = range_.FirstFormat().fill;
    return fill.pattern == xlNone ? xlNone : fill.color.index;
}

void Interior::SetPattern(int pattern) const {
    if (pattern == xlNone) {
        range_.Format([](CellFormat& f) { f.fill.pattern = xlNone; });
    } else if (pattern == xlSolid || pattern == xlAutomatic) {
        range_.Format([](CellFormat& f) { f.fill.pattern = xlSolid; });
    } else {
        Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Pattern da classe Interior."));
    }
}

int Interior::Pattern() const { return range_.FirstFormat().fill.pattern; }

void Font::SetName(const QString& name) const {
    if (name.trimmed().isEmpty() || name.size() > 31) Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Name da classe Font."));
    range_.Format([name](CellFormat& f) { f.font.name = name; });
}

void Font::SetSize(double size) const {
    if (!(size >= 1 && size <= 409)) Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Size da classe Font."));
    range_.Format([size](CellFormat& f) { f.font.size = size; });
}

void Font::SetBold(bool on) const { range_.Format([on](CellFormat& f) { f.font.bold = on; }); }
void Font::SetItalic(bool on) const { range_.Format([on](CellFormat& f) { f.font.italic = on; }); }
void Font::SetStrikethrough(bool on) const { range_.Format([on](CellFormat& f) { f.font.strikethrough = on; }); }
void Font::SetOutlineFont(bool on) const { range_.Format([on](CellFormat& f) { f.font.outlineFont = on; }); }
void Font::SetShadow(bool on) const { range_.Format([on](CellFormat& f) { f.font.shadow = on; }); }

void Font::SetSuperscript(bool on) const {
    range_.Format([on](CellFormat& f) {
        f.font.superscript = on;
        if (on) f.font.subscript = false;
    });
}

void Font::SetSubscript(bool on) const {
    range_.Format([on](CellFormat& f) {
        f.font.subscript = on;
        if (on) f.font.superscript = false;
    });
}

void Font::SetUnderline(int style) const {
    if (style != xlUnderlineStyleNone && style != xlUnderlineStyleSingle && style != xlUnderlineStyleDouble)
        Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Underline da classe Font."));
    range_.Format([style](CellFormat& f) { f.font.underline = style; });
}

void Font::SetColorIndex(int index) const {
    CheckColorIndex(index);
    range_.Format([index](CellFormat& f) { f.font.color = ColorRef{index, std::nullopt}; });
}

void Font::SetColor(std::uint32_t rgb) const {
    rgb &= 0xFFFFFF;
    range_.Format([rgb](CellFormat& f) { f.font.color = ColorRef{NearestColorIndex(rgb), rgb}; });
}

FontFormat Font::Get() const { return range_.FirstFormat().font; }

namespace {

// The cells and the side of each that a border position of a block stands for.
void ForBorder(const Range& r, int which, const std::function<void(BorderFormat&)>& change) {
    Worksheet& s = r.Sheet();
    const int r1 = r.Row(), c1 = r.Column(), r2 = r.LastRow(), c2 = r.LastColumn();
    auto side = [&](int a, int b, int c, int d, BorderFormat CellFormat::*member) {
        if (a <= c && b <= d) Range(&s, a, b, c, d).Format([&](CellFormat& f) { change(f.*member); });
    };
    switch (which) {
    case xlEdgeLeft: side(r1, c1, r2, c1, &CellFormat::left); break;
    case xlEdgeTop: side(r1, c1, r1, c2, &CellFormat::top); break;
    case xlEdgeBottom: side(r2, c1, r2, c2, &CellFormat::bottom); break;
    case xlEdgeRight: side(r1, c2, r2, c2, &CellFormat::right); break;
    case xlInsideVertical:
        side(r1, c1, r2, c2 - 1, &CellFormat::right);
        side(r1, c1 + 1, r2, c2, &CellFormat::left);
        break;
    case xlInsideHorizontal:
        side(r1, c1, r2 - 1, c2, &CellFormat::bottom);
        side(r1 + 1, c1, r2, c2, &CellFormat::top);
        break;
    default: break;
    }
}

}  // namespace

void Border::SetLineStyle(int style) const {
    static constexpr int valid[] = {xlContinuous, xlDash, xlDot, xlDouble, xlDashDot, xlDashDotDot, xlSlantDashDot, xlLineStyleNone};
    if (std::find(std::begin(valid), std::end(valid), style) == std::end(valid))
        Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade LineStyle da classe Border."));
    ForBorder(range_, which_, [style](BorderFormat& b) { b.lineStyle = style; });
}

void Border::SetWeight(int weight) const {
    if (weight != xlHairline && weight != xlThin && weight != xlMedium && weight != xlThick)
        Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Weight da classe Border."));
    ForBorder(range_, which_, [weight](BorderFormat& b) {
        b.weight = weight;
        if (b.lineStyle == xlLineStyleNone) b.lineStyle = xlContinuous;
    });
}

void Border::SetColorIndex(int index) const {
    CheckColorIndex(index);
    ForBorder(range_, which_, [index](BorderFormat& b) { b.color = ColorRef{index, std::nullopt}; });
}

BorderFormat Border::Get() const {
    const CellFormat f = range_.FirstFormat();
    switch (which_) {
    case xlEdgeLeft: return f.left;
    case xlEdgeTop: return f.top;
    case xlEdgeBottom: return range_.Sheet().FormatAt(range_.LastRow(), range_.Column()).bottom;
    case xlEdgeRight: return range_.Sheet().FormatAt(range_.Row(), range_.LastColumn()).right;
    case xlInsideVertical: return f.right;
    default: return f.bottom;
    }
}

// ---- Worksheet ----

Worksheet::Worksheet(Workbook* parent, QString name) : parent_(parent), name_(std::move(name)) {}

xl::Application& Worksheet::Application() const { return parent_->Application(); }

void Worksheet::SetName(const QString& name) {
    static const QRegularExpression forbidden(QStringLiteral("[:\\\\/?*\\[\\]]"));
    if (name.isEmpty() || name.size() > 31 || name.contains(forbidden) || name.startsWith('\'') || name.endsWith('\''))
        Raise(kErrApplication, QStringLiteral("O nome '%1' não é um nome válido de planilha.").arg(name));
    for (const auto& other : parent_->SheetList())
        if (other.get() != this && other->Name().compare(name, Qt::CaseInsensitive) == 0)
            Raise(kErrApplication, QStringLiteral("Já existe uma planilha com o nome '%1'.").arg(name));
    name_ = name;
}

void Worksheet::SetVisible(int state) {
    if (state != xlSheetVisible && state != xlSheetHidden && state != xlSheetVeryHidden)
        Raise(kErrApplication, QStringLiteral("Não é possível definir a propriedade Visible da classe Worksheet."));
    if (state != xlSheetVisible && visible_ == xlSheetVisible) {
        const auto& list = parent_->SheetList();
        const auto visible = std::count_if(list.begin(), list.end(), [](const auto& s) { return s->Visible() == xlSheetVisible; });
        if (visible <= 1) Raise(kErrApplication, QStringLiteral("Uma pasta de trabalho deve conter pelo menos uma planilha visível."));
    }
    visible_ = state;
}

void Worksheet::Delete() {
    auto& list = parent_->SheetList();
    const auto visible = std::count_if(list.begin(), list.end(), [](const auto& s) { return s->Visible() == xlSheetVisible; });
    if (visible_ == xlSheetVisible && visible <= 1)
        Raise(kErrApplication, QStringLiteral("Uma pasta de trabalho deve conter pelo menos uma planilha visível."));
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    const int index = int(it - list.begin());
    Workbook* book = parent_;
    std::unique_ptr<Worksheet> self = std::move(*it);
    list.erase(it);
    if (book->ActiveSheetIndex() > index || book->ActiveSheetIndex() >= int(list.size()))
        book->SetActiveSheetIndex(std::max(0, book->ActiveSheetIndex() - 1));
}

void Worksheet::Move(Worksheet& before) {
    if (&before == this) return;
    if (&before.Parent() != parent_) Raise(kErrApplication, QStringLiteral("O método Move da classe Worksheet falhou."));
    auto& list = parent_->SheetList();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<Worksheet> self = std::move(*it);
    list.erase(it);
    const auto target = std::find_if(list.begin(), list.end(), [&before](const auto& s) { return s.get() == &before; });
    list.insert(target, std::move(self));
}

xl::Range Worksheet::Range(const QString& address) {
    int r1, c1, r2, c2;
    if (!ParseAddress(address, r1, c1, r2, c2))
        Raise(kErrApplication, QStringLiteral("O endereço '%1' não é válido.").arg(address));
    return xl::Range(this, r1, c1, r2, c2);
}

xl::Range Worksheet::Cells(int row, int column) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        Raise(kErrApplication, QStringLiteral("A célula (%1, %2) está fora da planilha.").arg(row).arg(column));
    return xl::Range(this, row, column, row, column);
}

xl::Range Worksheet::Columns(const QString& address) {
    const QString trimmed = address.trimmed();
    xl::Range r = Range(trimmed.contains(':') ? trimmed : trimmed + ':' + trimmed);
    if (!r.WholeColumns()) Raise(kErrApplication, QStringLiteral("O endereço '%1' não é válido.").arg(address));
    return r;
}

xl::Range Worksheet::UsedRange() {
    if (cells_.empty()) return xl::Range(this, 1, 1, 1, 1);
    int c1 = kMaxColumns, c2 = 1;
    for (const auto& [key, cell] : cells_) c1 = std::min(c1, key.second), c2 = std::max(c2, key.second);
    return xl::Range(this, cells_.begin()->first.first, c1, cells_.rbegin()->first.first, c2);
}

CellFormat Worksheet::FormatAt(int row, int column) const {
    if (const auto it = cells_.find({row, column}); it != cells_.end()) return it->second.format;
    if (const auto it = columns_.find(column); it != columns_.end() && it->second.format) return *it->second.format;
    return sheetFormat_;
}

Cell& Worksheet::CellAt(int row, int column) {
    auto it = cells_.find({row, column});
    if (it == cells_.end()) it = cells_.emplace(std::make_pair(row, column), Cell{QVariant(), FormatAt(row, column)}).first;
    return it->second;
}

// ---- Sheets ----

int Sheets::Count() const { return int(book_.sheets_.size()); }

Worksheet& Sheets::Item(int index) const {
    if (index < 1 || index > Count()) Raise(kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
    return *book_.sheets_[size_t(index - 1)];
}

Worksheet& Sheets::Item(const QString& name) const {
    for (const auto& s : book_.sheets_)
        if (s->Name().compare(name, Qt::CaseInsensitive) == 0) return *s;
    Raise(kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
}

Worksheet& Sheets::Add() const {
    auto taken = [this](const QString& name) {
        return std::any_of(book_.sheets_.begin(), book_.sheets_.end(),
                           [&](const auto& s) { return s->Name().compare(name, Qt::CaseInsensitive) == 0; });
    };
    QString name;
    do name = QStringLiteral("Plan%1").arg(book_.nextSheetNumber_++);
    while (taken(name));
    const int at = std::clamp(book_.active_, 0, Count());
    book_.sheets_.insert(book_.sheets_.begin() + at, std::make_unique<Worksheet>(&book_, name));
    book_.active_ = at;
    return *book_.sheets_[size_t(at)];
}

// ---- Workbook ----

Workbook::Workbook(xl::Application* application, QString name) : application_(application), name_(std::move(name)) {}

Workbook::~Workbook() = default;

void Workbook::SetPath(const QString& path) {
    path_ = QFileInfo(path).absoluteFilePath();
    name_ = QFileInfo(path).fileName();
    nextSheetNumber_ = int(sheets_.size()) + 1;
}

void Workbook::Save() {
    if (path_.isEmpty()) Raise(kErrApplication, QStringLiteral("A pasta de trabalho ainda não foi salva com um nome."));
    SaveAs(path_);
}

void Workbook::SaveAs(const QString& path) {
    if (!uncarried_.isEmpty())
        Raise(kErrApplication, QStringLiteral("A pasta de trabalho contém %1, que não podem ser gravados sem perda.").arg(uncarried_));
    const QFileInfo target(path);
    for (const auto& other : application_->BookList())
        if (other.get() != this && other->Name().compare(target.fileName(), Qt::CaseInsensitive) == 0)
            Raise(kErrApplication, QStringLiteral("Já há uma pasta de trabalho aberta com o nome '%1'.").arg(target.fileName()));
    QString error;
    if (!plat::ReplaceFile(path, WriteXls(*this), &error)) Raise(kErrApplication, error);
    const int next = nextSheetNumber_;
    SetPath(path);
    nextSheetNumber_ = std::max(next, nextSheetNumber_);
    saved_ = true;
}

// ---- Workbooks ----

Workbook& Workbooks::Open(const QString& path) const {
    const QFileInfo info(path);
    for (const auto& book : app_.books_) {
        if (!book->FullName().isEmpty() && book->FullName() == info.absoluteFilePath()) return *book;
        if (book->Name().compare(info.fileName(), Qt::CaseInsensitive) == 0)
            Raise(kErrApplication, QStringLiteral("Já há uma pasta de trabalho aberta com o nome '%1'.").arg(info.fileName()));
    }
    auto book = std::make_unique<Workbook>(&app_, info.fileName());
    ReadXls(path, *book);
    book->SetPath(path);
    app_.books_.push_back(std::move(book));
    return *app_.books_.back();
}

Workbook& Workbooks::Add() const {
    auto book = std::make_unique<Workbook>(&app_, QStringLiteral("Pasta%1").arg(app_.nextBookNumber_++));
    for (int i = 0; i < app_.SheetsInNewWorkbook(); ++i) book->Worksheets().Add();
    // Sheets are added before the active one; a new workbook lists them in number order.
    std::reverse(book->SheetList().begin(), book->SheetList().end());
    book->SetActiveSheetIndex(0);
    app_.books_.push_back(std::move(book));
    return *app_.books_.back();
}

int Workbooks::Count() const { return int(app_.books_.size()); }

Workbook& Workbooks::Item(int index) const {
    if (index < 1 || index > Count()) Raise(kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
    return *app_.books_[size_t(index - 1)];
}

// ---- Application ----

Application::Application() = default;
Application::~Application() = default;

Window& Application::Windows(const QString& bookName) {
    for (const auto& book : books_)
        if (book->Name().compare(bookName, Qt::CaseInsensitive) == 0) return book->GetWindow();
    Raise(kErrSubscript, QStringLiteral("Subscrito fora do intervalo"));
}

Workbook* Application::ActiveWorkbook() const { return books_.empty() ? nullptr : books_.back().get(); }

void Application::SetVisible(bool visible) {
    visible_ = visible;
    if (!visible) return;
    for (const auto& book : books_) {
        if (book->FullName().isEmpty()) {
            const QDir temp(Current().shell->TempFolder());
            QString path = temp.filePath(book->Name() + QStringLiteral(".xls"));
            for (int n = 2; QFileInfo::exists(path); ++n) path = temp.filePath(QStringLiteral("%1 (%2).xls").arg(book->Name()).arg(n));
            book->SaveAs(path);
        }
        Current().shell->OpenUrl(QUrl::fromLocalFile(book->FullName()).toString());
    }
}

void Application::Quit() {
    books_.clear();
    quit_ = true;
}

}  // namespace plat::xl
