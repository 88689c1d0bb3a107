/*
 * Lists the crop groups in a grid and creates, deletes, inspects or hands one back, through
 * handlers wired in the constructor. Two shared process values steer it: GroupCrop gives the
 * caption and the crop of a new group, and PickListName tells whether the crop plan screen is the
 * opener, which deletion and pick require. Creation and deletion both end in a full reload from
 * file, so the grid does not have to be patched by hand.
 */
#include "cropplan/K7_AssolGroupes.h"

#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/NumberText.h"
#include "catalogues/PickListItem.h"
#include "cropplan/CropGroups.h"
#include "cropplan/CropPlanLinks.h"
#include "cropplan/K7_EnrAssol.h"
#include "cropplan/ScreenGrids.h"
#include "cropplan/ScreenParts.h"
#include "platform/Dialogs.h"
#include "platform/TextGuard.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace cropplan {

K7_AssolGroupes::K7_AssolGroupes()
{
    setObjectName(Name.toString());
    auto *layout = new QVBoxLayout(this);
    GridGroupes = new platform::FlexGrid(this);
    GridGroupes->setObjectName(QStringLiteral("GridGroupes"));
    GridGroupes->setCols(3);
    layout->addWidget(GridGroupes);

    FrameGroupes = new platform::Frame(this);
    FrameGroupes->setObjectName(QStringLiteral("FrameGroupes"));
    auto *frame = new QGridLayout(FrameGroupes);
    platform::Label *newGroup = LabelEnr.add(5, FrameGroupes);
    newGroup->setCaption(QStringLiteral(" Nouveau Groupe"));
    frame->addWidget(newGroup, 0, 0);
    TextGroupe = new platform::TextBox(FrameGroupes);
    TextGroupe->setObjectName(QStringLiteral("TextGroupe"));
    // Ties the box to the stored label field of a pick list item, the field a group name is bound
    // to here.
    TextGroupe->setStored(platform::storedIn(catalogues::PickListItem::Label));
    frame->addWidget(TextGroupe, 0, 1);
    ImageGroupesOui = platform::imageButton(FrameGroupes, QStringLiteral("ImageGroupesOui"), QStringLiteral("Créer le groupe"),
                                platform::PictureRole::Save);
    frame->addWidget(ImageGroupesOui, 0, 2);
    auto *parcels = new platform::Label(FrameGroupes);
    parcels->setCaption(QStringLiteral("Parcelles du Groupe"));
    frame->addWidget(parcels, 1, 0, 1, 3);
    ListParc = new platform::ListBox(FrameGroupes);
    ListParc->setObjectName(QStringLiteral("ListParc"));
    ListParc->setSorted(true);
    frame->addWidget(ListParc, 2, 0, 1, 3);
    layout->addWidget(FrameGroupes);

    connect(ImageGroupesOui, &platform::ImageButton::Click, this, &K7_AssolGroupes::ImageGroupesOui_Click);
    connect(GridGroupes, &platform::FlexGrid::DblClick, this, &K7_AssolGroupes::GridGroupes_DblClick);
    connect(GridGroupes, &platform::FlexGrid::KeyDown, this,
            [this](int keyCode, int) { GridGroupes_KeyDown(keyCode); });
    connect(GridGroupes, &platform::FlexGrid::MouseDown, this,
            [this](int button, int, int, int) { GridGroupes_MouseDown(button); });
}

void K7_AssolGroupes::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(cropGroupsCaption(app::state().GroupCrop));
    LoadGroups();
}

void K7_AssolGroupes::LoadGroups()
{
    TextGroupe->setText(QString());
    ListParc->Clear();
    // Column 0 has no width but carries the group's slot, which selectedSlot reads back; dropping
    // or moving it would break deletion.
    const int widths[] = {0, 4500, 4500};
    resetGrid(*GridGroupes, {QString(), QStringLiteral("Nom du Groupe"), QStringLiteral("Culture")}, widths);
    GridGroupes->setBackColorFixed(QColor(0, 255, 0));
    GridGroupes->setForeColorFixed(palette().color(QPalette::ButtonText));
    std::vector<QStringList> rows;
    for (const CropGroup &group : readCropGroups())
        rows.push_back({QString::number(group.slot), group.name, group.crop});
    fillGridRows(*GridGroupes, rows);
    // Row 0 is the header, so with 4 groups row 4 is the last one. An empty list leaves the
    // selection alone.
    if (!rows.empty())
        GridGroupes->setRow(int(rows.size()));
}

bool K7_AssolGroupes::openedByCropPlan() const
{
    return app::state().PickListName == GroupPickTag;
}

// The slot comes from the hidden cell, not from the row number, since the slot and the position in
// the grid are separate numbers. A blank cell parses to 0, which callers take as nothing selected.
int K7_AssolGroupes::selectedSlot() const
{
    const int row = GridGroupes->Row();
    if (row < 1)
        return 0;
    return int(basic::parseNumber(GridGroupes->TextMatrix(row, 0)));
}

void K7_AssolGroupes::ImageGroupesOui_Click()
{
    if (TextGroupe->Text().isEmpty())
        return;
    // The group gets the crop held in the process state, not the crop of the selected row.
    const GroupCreation outcome = createCropGroup(TextGroupe->Text(), app::state().GroupCrop);
    // A full group list and a failed write get different texts. Either way the reload below runs,
    // which also empties the name box.
    if (outcome != GroupCreation::Done) {
        platform::beep();
        platform::msgBox(this,
                         outcome == GroupCreation::GroupsFull ? GroupsFullText.toString()
                                                              : app::failedSaveText(GroupWriteFailedText),
                         platform::MsgButtons::Ok, platform::MsgIcon::Critical, GroupsTitle.toString());
    }
    LoadGroups();
}

void K7_AssolGroupes::GridGroupes_KeyDown(int keyCode)
{
    if (!openedByCropPlan() || !app::isDeletionKey(keyCode))
        return;
    const int slot = selectedSlot();
    if (slot == 0)
        return;
    // Deletion goes ahead only on an explicit OK; any other answer leaves the file and the grid
    // untouched.
    platform::beep();
    if (platform::msgBox(this, GroupDeletionQuestion.toString(), platform::MsgButtons::OkCancel,
                         platform::MsgIcon::Question, GroupDeletionTitle.toString(), 0)
        != platform::MsgAnswer::Ok)
        return;
    if (!deleteCropGroup(slot)) {
        platform::beep();
        platform::msgBox(this, app::failedSaveText(GroupWriteFailedText), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, GroupDeletionTitle.toString());
    }
    LoadGroups();
}

void K7_AssolGroupes::GridGroupes_DblClick()
{
    // The list is emptied before the row is tested, so a double click on the header clears the
    // parcels shown earlier.
    ListParc->Clear();
    const int row = GridGroupes->clickedRow();
    if (row < 1)
        return;
    // Parcels are found by the group's name within the current campaign, not by its slot.
    for (const QString &parcel :
         parcelsOfGroup(app::state().CurrentCampaign, GridGroupes->TextMatrix(row, 1).trimmed()))
        ListParc->AddItem(parcel);
}

void K7_AssolGroupes::GridGroupes_MouseDown(int button)
{
    if (button != 2 || !openedByCropPlan() || GridGroupes->Row() < 1)
        return;
    // The name is handed over before this screen closes. receiveGroup puts it in the group box of
    // the entry, which is saved only when that entry is confirmed.
    app::screens().loadHidden<K7_EnrAssol>()->receiveGroup(
        GridGroupes->TextMatrix(GridGroupes->Row(), 1).trimmed());
    close();
}

} // namespace cropplan
