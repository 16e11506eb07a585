/*
 * Gives tests typed pointers to the main window's controls and actions. Building a MainControls
 * runs all the lookups at once through the member initialisers, and a required name that is not
 * found ends the test program. ui() builds a new set for each call, so the pointers match the
 * window as it is at that moment.
 */
#pragma once

// The main window's controls as a tool finds them: by the object names of the design.

#include "app/bevel.h"
#include "app/coordinatesedit.h"
#include "app/entrylistview.h"
#include "app/mainfrm.h"
#include "colours/colorgrid.h"
#include "colours/rolelabel.h"
#include "colours/shape.h"
#include "controls/win95button.h"
#include "controls/win95speedbutton.h"
#include "filepanel/filepanel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <cstdlib>
#include <cstdio>

namespace quillet::test {

// The pointers are borrowed: the window owns what they point to, and they dangle once it is gone.
struct MainControls {
    explicit MainControls(const TMainFrm &frm) : m_frm(frm) {}

    template <typename Child>
    Child *find(const char *name) const
    {
        // The search covers the whole tree below the window and needs name and type to match, so a
        // renamed control and one whose class has changed fail alike.
        auto *child = m_frm.findChild<Child *>(QLatin1String(name));
        if (!child) {
            // Aborting here names the absent control at once, where a null pointer would crash
            // later in some test step. The result of find() is therefore never null.
            std::fprintf(stderr, "the main window has no %s\n", name);
            std::abort();
        }
        return child;
    }

    // Must stay ahead of the pointers: members are initialised in the order they are declared, and
    // the initialisers below read m_frm.
    const TMainFrm &m_frm;
    QGroupBox *file1 = find<QGroupBox>("file1");
    FileListBox *FileBox = find<FileListBox>("FileBox");
    DirectoryListBox *DirectoryListBox1 = find<DirectoryListBox>("DirectoryListBox1");
    DriveComboBox *DriveComboBox1 = find<DriveComboBox>("DriveComboBox1");
    DirectoryLabel *Label1 = find<DirectoryLabel>("Label1");
    QLineEdit *Fileedit1 = find<QLineEdit>("Fileedit1");
    MaskComboBox *Masks = find<MaskComboBox>("Masks");
    QGroupBox *Navigation = find<QGroupBox>("Navigation");
    EntryListView *Navig = find<EntryListView>("Navig");
    QGroupBox *GroupBox2 = find<QGroupBox>("GroupBox2");
    TWin95SpeedButton *hint1 = find<TWin95SpeedButton>("hint1");
    TWin95SpeedButton *border = find<TWin95SpeedButton>("border");
    TWin95Button *Go = find<TWin95Button>("Go");
    TBevel *Bevel1 = find<TBevel>("Bevel1");
    TWin95SpeedButton *Frames = find<TWin95SpeedButton>("Frames");
    TBevel *Bevel2 = find<TBevel>("Bevel2");
    QLabel *Label2 = find<QLabel>("Label2");
    QLineEdit *MapName = find<QLineEdit>("MapName");
    QLabel *Label3 = find<QLabel>("Label3");
    QLineEdit *filename1 = find<QLineEdit>("filename1");
    TWin95Button *Win95Button2 = find<TWin95Button>("Win95Button2");
    TColorGrid *ColorGrid1 = find<TColorGrid>("ColorGrid1");
    TShape *bgcolor = find<TShape>("bgcolor");
    TRoleLabel *text = find<TRoleLabel>("text");
    TRoleLabel *link = find<TRoleLabel>("link");
    TRoleLabel *vlink = find<TRoleLabel>("vlink");
    TRoleLabel *alink = find<TRoleLabel>("alink");
    TBevel *Bevel3 = find<TBevel>("Bevel3");
    QLabel *Selected = find<QLabel>("Selected");
    TWin95SpeedButton *RetainPath = find<TWin95SpeedButton>("RetainPath");
    // Made when the list's menu is first shown; null before.
    QMenu *ListPop = m_frm.findChild<QMenu *>(QStringLiteral("ListPop"));
    // Unlike ListPop, these actions have to exist as soon as the window does, or even a test that
    // never uses them aborts.
    QAction *Edit1 = find<QAction>("Edit1");
    QAction *Delete1 = find<QAction>("Delete1");
    QAction *Loadfromfile2 = find<QAction>("Loadfromfile2");
    TWin95Button *Win95Button1 = find<TWin95Button>("Win95Button1");
    CoordinatesEdit *coords = find<CoordinatesEdit>("coords");
    TWin95SpeedButton *ShowText = find<TWin95SpeedButton>("ShowText");
};

// The controls of that window, looked up anew: use at once, do not keep.
inline MainControls ui(const TMainFrm &frm)
{
    // In ui(frm).Go the struct lasts until the end of the statement, while the button lives on in
    // the window. A call made after the list's menu was first shown finds ListPop set, which a
    // struct built earlier would still hold as null.
    return MainControls(frm);
}

} // namespace quillet::test
