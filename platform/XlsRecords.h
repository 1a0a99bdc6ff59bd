// Record numbers and limits of the binary workbook stream, shared by its writer and reader.
#pragma once

namespace plat::xl::biff {

inline constexpr int kMaxRecordBody = 8224;
// Cell formats 0 to 14 are style formats; 15 is the standard cell format.
inline constexpr int kFirstCellXf = 15;

enum RecordType : int {
    kFormula = 0x0006, kHeader = 0x0014, kFooter = 0x0015, kEof = 0x000A, kCalcCount = 0x000C, kCalcMode = 0x000D, kPrecision = 0x000E, kRefMode = 0x000F,
    kDelta = 0x0010, kIteration = 0x0011, kProtect = 0x0012, kPassword = 0x0013, kExternSheet = 0x0017, kName = 0x0018,
    kWindowProtect = 0x0019, kNote = 0x001C, kDateMode = 0x0022, kPrintHeaders = 0x002A, kPrintGridlines = 0x002B,
    kFilePass = 0x002F, kFont = 0x0031, kContinue = 0x003C, kWindow1 = 0x003D, kBackup = 0x0040, kPane = 0x0041,
    kCodePage = 0x0042, kDefColWidth = 0x0055, kObj = 0x005D, kSaveRecalc = 0x005F, kColInfo = 0x007D, kGuts = 0x0080,
    kWsBool = 0x0081, kGridSet = 0x0082, kCountry = 0x008C, kHideObj = 0x008D, kPalette = 0x0092, kFnGroupCount = 0x009C,
    kMergeCells = 0x00E5, kSst = 0x00FC, kLabelSst = 0x00FD, kExtSst = 0x00FF, kBookBool = 0x00DA, kXf = 0x00E0,
    kInterfaceHdr = 0x00E1, kInterfaceEnd = 0x00E2, kMms = 0x00C1, kMulRk = 0x00BD, kMulBlank = 0x00BE,
    kMsoDrawingGroup = 0x00EB, kMsoDrawing = 0x00EC, kBoundSheet = 0x0085, kTabId = 0x013D, kUsesElfs = 0x0160,
    kProt4Rev = 0x01AF, kProt4RevPass = 0x01BC, kCondFmt = 0x01B0, kDval = 0x01B2, kTxo = 0x01B6, kRefreshAll = 0x01B7,
    kHlink = 0x01B8, kSupBook = 0x01AE, kDimension = 0x0200, kBlank = 0x0201, kNumber = 0x0203, kLabel = 0x0204,
    kBoolErr = 0x0205, kString = 0x0207, kRow = 0x0208, kBof = 0x0809, kArray = 0x0221, kDefaultRowHeight = 0x0225,
    kWindow2 = 0x023E, kRk = 0x027E, kStyle = 0x0293, kShrFmla = 0x04BC, kRString = 0x00D6,
};

}  // namespace plat::xl::biff
