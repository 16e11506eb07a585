/*
 * Creates the properties dialog for an existing or a new area and carries its result back into the
 * document. Both entry points go through boxFor, which fills the dialog and, on acceptance, passes
 * the changed entry to the caller's apply function; one replaces an entry, the other adds one.
 */
#include "areapropertiesbox.h"

#include "areaproperties.h"
#include "areapropertiesdialog.h"

#include "map/addareaentry.h"
#include "map/mapdocument.h"


namespace quillet {

namespace {

// The box showing the entry; what it gives changes that entry as apply says.
template <class Apply>
AreaPropertiesDialog *boxFor(MapDocument &document, Dialogs &dialogs, const AreaEntry &entry,
                             QWidget *parent, Apply apply)
{
    // The box frees itself on closing, so a caller must not keep the pointer beyond that.
    auto *box = new AreaPropertiesDialog(dialogs, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    const PageSettings &settings = document.settings();
    // This snapshot both fills the box and serves as the baseline for finding what the user
    // changed.
    const AreaProperties before = propertiesOf(entry);
    box->setProperties(before, {settings.Frames, settings.ShowText, pageFolder(settings)});
    // The entry and the snapshot are captured by value because this function has returned by then.
    // With the document as context object, the connection ends if the document is destroyed first.
    QObject::connect(box, &QDialog::accepted, &document, [=, &document] {
        apply(withProperties(entry, before, box->properties()));
    });
    return box;
}

} // namespace

AreaPropertiesDialog *areaPropertiesBox(MapDocument &document, Dialogs &dialogs, int index,
                                        QWidget *parent)
{
    // A copy, since the check on acceptance needs the entry as it was when the box opened.
    const AreaEntry entry = document.at(index);
    return boxFor(document, dialogs, entry, parent,
                  [&document, index, entry](const AreaEntry &changed) {
                      // The map may have changed under the box; then it holds the entry no more.
                      if (document.holds(index) && document.at(index) == entry)
                          document.changeEntry(index, changed);
                  });
}

AreaPropertiesDialog *newAreaPropertiesBox(MapDocument &document, Dialogs &dialogs,
                                           const AreaGeometry &geometry, QWidget *parent)
{
    const AreaEntry proposed = proposedAreaEntry(geometry, document.settings().areaToggles());
    return boxFor(document, dialogs, proposed, parent,
                  [&document](const AreaEntry &entry) { document.addEntry(entry); });
}

} // namespace quillet
