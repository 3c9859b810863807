/*
 * Lets the user set the look of the board and the windows and a few switches, with a live preview.
 * The controls are built first and then given the stored values. Tile kind, grid lines and frame
 * colour go through their choose methods, which store the value, apply it and repaint the preview;
 * setting such a control from code takes the same path once it is connected. The check boxes wait
 * for cmdOk_Click(), which copies them to the global switches and the settings.
 */
#include "kit/dialogs/preferences_dialog.h"

#include "core/dialog_data.h"
#include "core/settings.h"
#include "engine/tessa32.h"
#include "kit/dialogs/board_preview.h"
#include "kit/dialogs/player_dialog.h"
#include "kit/skin/theme.h"
#include "platform/pictures.h"
#include "platform/qt_bridge.h"

namespace tessa {
namespace {

using platform::toQt;

// The position in this list is the number stored under kMenuMasu and passed to lendCellTiles(), so
// a new order would change what stored settings mean.
constexpr std::array<std::u16string_view, 8> kTileKinds{u"枠の色に合わせる", u"黒タイル",     u"ハート",
                                                        u"水玉（水色）",     u"水玉（赤色）", u"星",
                                                        u"四角錐",           u"渦巻き"};

constexpr std::array<std::u16string_view, 5> kStrengths{u"0:なし", u"1:薄い境界", u"2:標準",
                                                        u"3:少し濃い境界", u"4:濃い境界"};
// Runs parallel to kStrengths. The colour itself is stored, not its position.
constexpr std::array<platform::Colour, kStrengths.size()> GridLineColours{0xFFFFFF, 0xE0E0E0, 0xC0C0C0,
                                                                          0x808080, 0x000000};
constexpr int kStandardStrength = 2;

constexpr int kRandomTheme = 0;  // the first frame option; the themes follow it
constexpr int kOptionPitch = 25;
constexpr int kSwatchHeight = 24;

int storedStrength() {
    const auto colour = static_cast<platform::Colour>(readSetting(setting::kMenuCross2));
    // A stored 0x808080 gives 3; a colour that is not in the list gives the standard strength.
    const auto* const found = std::ranges::find(GridLineColours, colour);
    return found != GridLineColours.end() ? static_cast<int>(found - GridLineColours.begin())
                                          : kStandardStrength;
}

}  // namespace

Opt::Opt() : Dialog(u"お好み設定", {416, 281}) {
    picPreView =
        addControl<platform::Canvas>(this, "picPreView", {16, 36, kBoardPreviewSide, kBoardPreviewSide});
    picPreView->setToolTip(toQt(u"プレビュー画面"));
    hintLine_ = addLabel(this, "lbl0", {20, 216, 385, 16});

    addCheckBoxes();
    addFrameOptions();
    addLists();
    addButtons();

    // Set before the tiles: choosing a tile repaints the preview, which uses the index of cmbMasu
    // to pick a colour and must not meet -1 there. Both lines run the connected handlers, so a
    // value that is read here is also stored and applied again.
    cmbMasu->setCurrentIndex(storedStrength());
    // With no stored kind the list stays at -1, its handler does not run and nothing is stored.
    cmbBlock->setCurrentIndex(tryReadSetting(setting::kMenuMasu).value_or(-1));
    picPreView_Paint();
}

bool Opt::showsWallpaper() const {
    // Read from the box rather than from gblnWallPaper, so a tick shows before OK.
    return chkWallPaper->isChecked();
}

bool Opt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picBorder && event->type() == QEvent::MouseButtonPress) {
        // A press at height 50 in the swatches is theme 2, and so option 3. Checking the option
        // runs chooseFrame() through its signal, unless it was checked already.
        const int theme = static_cast<QMouseEvent*>(event)->pos().y() / kSwatchHeight;
        if (theme >= 0 && theme < kThemeCount) optBorder[theme + 1]->setChecked(true);
    }
    return Dialog::eventFilter(watched, event);
}

// Only the check boxes have a description. The controls pass their pointer moves on to the dialog.
void Opt::mouseMoveEvent(QMouseEvent* event) {
    const QWidget* underPointer = childAt(event->pos());
    hintLine_->setText(underPointer ? underPointer->accessibleDescription() : QString());
}

void Opt::addCheckBoxes() {
    struct Choice {
        // A reference to the member pointer, through which the loop below fills in chkSound and
        // the others.
        QCheckBox*& box;
        const char* name;
        bool checked;
        std::u16string_view caption;
        std::u16string_view tip;
        std::u16string_view hint;
    };
    const std::array<Choice, 4> choices{{
        {chkSound, "chkSound", gblnSound, u"サウンドを鳴らす(&S)", u"効果音 On/Off の設定",
         u"効果音を鳴らします。"},
        {chkAuto, "chkAuto", gblnAutoCheck, u"自動要素チェック(&F)", u"要素を自動でチェック",
         u"要素の並びとマス目が合うと自動的に要素をチェックします。"},
        {chkMove, "chkMove", gblnMoveGuide, u"クロスビーム(&C)", u"カーソルのあるマスをうっすらと表示",
         u"カーソル位置のガイドラインを表示します。"},
        {chkWallPaper, "chkWallPaper", gblnWallPaper, u"壁紙の表示(&W)", u"ダイアログに壁紙を表示",
         u"ダイアログに壁紙が表示されます。"},
    }};

    QGroupBox* frmOpt = addFrame(this, "frmOpt", {124, 32, 129, 113}, u"オプション設定(&O)");
    // Without tracking, moves arrive just while a button is held. The frame needs it as well, so
    // that the hint goes away when the pointer leaves a box for the space around it.
    frmOpt->setMouseTracking(true);
    int top = 16;
    for (const Choice& choice : choices) {
        choice.box = addCheckBox(frmOpt, choice.name, {8, top, 119, 21}, choice.caption);
        choice.box->setChecked(choice.checked);
        choice.box->setToolTip(toQt(choice.tip));
        choice.box->setAccessibleDescription(toQt(choice.hint));
        choice.box->setMouseTracking(true);
        top += 24;
    }
    // Connected after the boxes have their state: the preview needs cmbMasu, which does not exist
    // yet at this point.
    connect(chkMove, &QCheckBox::toggled, this, &Opt::picPreView_Paint);
    connect(chkWallPaper, &QCheckBox::toggled, this, &Opt::Form_Paint);
}

void Opt::addFrameOptions() {
    QGroupBox* frmBorder = addFrame(this, "frmBorder", {264, 32, 137, 169}, u"ウィンドウ枠の色(&B)");
    const auto stored = tryReadSetting(setting::kMenuFrame);
    for (int option = 0; option < std::ssize(optBorder); ++option) {
        const bool random = option == kRandomTheme;
        optBorder[option] =
            addOption(frmBorder, numbered("optBorder", option),
                      {8, 20 + kOptionPitch * option, random ? 120 : 18, 14}, random ? u"気まぐれ" : u"");
        // Checked before the signal is connected, so opening the dialog loads no theme. An empty
        // setting equals no option and leaves all of them unchecked.
        optBorder[option]->setChecked(option == stored);
        connect(optBorder[option], &QRadioButton::toggled, this, [this, option](bool checked) {
            // A change of option emits twice, once for the button that is switched off; that one
            // is ignored.
            if (checked) chooseFrame(option);
        });
    }

    picBorder =
        addControl<platform::Canvas>(frmBorder, "picBorder", {28, 40, 100, kThemeCount * kSwatchHeight});
    picBorder->dc().copy({0, 0}, platform::builtinPicture("theme_swatches.png"));
    picBorder->installEventFilter(this);
}

void Opt::addLists() {
    cmbBlock = addComboBox(this, "cmbBlock", {128, 152, 125, 21});
    addCaption(this, "lbl4", {20, 156, 104, 16}, u"タイルの種類(&T)", cmbBlock);
    for (const auto kind : kTileKinds) cmbBlock->addItem(toQt(kind));
    // Filling the list selects its first item. Going back to -1 before connecting makes the first
    // index set later count as a change, even 0.
    cmbBlock->setCurrentIndex(-1);
    connect(cmbBlock, &QComboBox::currentIndexChanged, this, &Opt::chooseTiles);

    cmbMasu = addComboBox(this, "cmbMasu", {128, 184, 125, 21});
    addCaption(this, "lbl1", {20, 188, 104, 16}, u"境界線の濃さ(&M)", cmbMasu);
    for (const auto strength : kStrengths) cmbMasu->addItem(toQt(strength));
    cmbMasu->setCurrentIndex(-1);
    connect(cmbMasu, &QComboBox::currentIndexChanged, this, &Opt::chooseGridLines);
}

void Opt::addButtons() {
    addButton(this, "cmdNormal", {32, 240, 73, 25}, u"標準(&N)", [this] { cmdNormal_Click(); });
    addButton(this, "cmdPerson", {108, 240, 113, 25}, u"プレイヤー設定(&P)...",
              [this] { fPerson(showsWallpaper()).showModal(); });
    addButton(this, "cmdOk", {224, 240, 65, 25}, u"OK", [this] { cmdOk_Click(); });
    addButton(this, "cmdCancel", {292, 240, 92, 25}, u"キャンセル", [this] { Unload(); });
}

void Opt::chooseGridLines(int strength) {
    writeSetting(setting::kMenuCross2, static_cast<int>(GridLineColours[strength]));
    SetDotPen(GridLineColours[strength]);
    // During construction cmbBlock is still at -1 here, which the preview takes as kind 0.
    picPreView_Paint();
    emit boardLookChanged();
}

void Opt::chooseTiles(int kind) {
    writeSetting(setting::kMenuMasu, kind);
    lendCellTiles(kind);
    picPreView_Paint();
    emit boardLookChanged();
}

// The random option changes nothing before the next start.
void Opt::chooseFrame(int option) {
    writeSetting(setting::kMenuFrame, option);
    // Option 3 is theme 2. A theme that is already in use is not loaded again. The option is
    // stored beforehand, as LoadTheme() is not told which one to take.
    if (option != kRandomTheme && option - 1 != glngTheme) {
        LoadTheme();
        ApplySkin(*this);
        emit themeChanged();
    }
    // The tile style depends on the theme too, so the preview is repainted.
    picPreView_Paint();
}

void Opt::picPreView_Paint() {
    drawBoardPreview(picPreView->dc(),
                     {.gridLines = GridLineColours[cmbMasu->currentIndex()],
                      .tileStyle = tileStyleOf(std::max(cmbBlock->currentIndex(), 0), glngTheme),
                      .crossBeam = chkMove->isChecked()});
}

void Opt::cmdNormal_Click() {
    // These go through the signals, so lines, tiles and frame are stored at once, while the ticks
    // below still wait for OK.
    cmbMasu->setCurrentIndex(kStandardStrength);
    cmbBlock->setCurrentIndex(0);
    optBorder[kRandomTheme]->setChecked(true);
    for (QCheckBox* box : {chkSound, chkAuto, chkMove, chkWallPaper}) box->setChecked(true);
}

void Opt::cmdOk_Click() {
    // Tells the caller that the dialog ended with OK; the Cancel button does not touch it.
    gblnOptionsOk = true;
    gblnSound = chkSound->isChecked();
    gblnAutoCheck = chkAuto->isChecked();
    gblnMoveGuide = chkMove->isChecked();
    gblnWallPaper = chkWallPaper->isChecked();
    Set_gMove(flag(gblnMoveGuide));

    // Tiles, lines and frame are missing here because their handlers have stored them already.
    writeSetting(setting::kColorSize, glngCellSize);
    writeSetting(setting::kSound, gblnSound);
    writeSetting(setting::kMenuAuto, gblnAutoCheck);
    writeSetting(setting::kMenuMove, gblnMoveGuide);
    writeSetting(setting::kMenuWallPaper, gblnWallPaper);
    Unload();
}

}  // namespace tessa
