/*
 * Presents the document's entries as a Qt list model. The constructor connects each kind of
 * document change to the matching model notification, and data() builds its text from the document
 * on request, so no text is cached. The model keeps a reference to the document, which must
 * therefore outlive it.
 */
#include "arealistmodel.h"

#include "mapdocument.h"

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// An answer that says something: asked, not empty and not the none marker.
std::optional<QString> said(const std::optional<QString> &answer)
{
    return answer && !answer->isEmpty() && *answer != kNoneMarker ? answer : std::nullopt;
}

// What the area does: the text the browser shows for it (its status-bar text, else its link
// text), then where it links.
QString detailOf(const AreaEntry &entry)
{
    const AreaAnswers &answers = entry.answers;
    const QString link = answers.noLink ? u"no link"_s : answers.reference.value_or(QString());
    // With the description "#" and the link text "Home", the first is passed over and the result
    // reads "Home → home.html".
    const std::optional<QString> text = said(answers.description) ? said(answers.description)
                                                                   : said(answers.linkText);
    return text ? *text + u" → "_s + link : link;
}

} // namespace

AreaListModel::AreaListModel(const MapDocument &document, QObject *parent)
    : QAbstractListModel(parent), m_document(document), m_rows(document.count())
{
    connect(&document, &MapDocument::entriesInserted, this, [this](int first, int count) {
        // Qt expects the last row inclusively: three entries inserted at 2 are announced as rows 2
        // to 4.
        beginInsertRows({}, first, first + count - 1);
        m_rows += count;
        endInsertRows();
    });
    connect(&document, &MapDocument::entriesRemoved, this, [this](int first, int count) {
        beginRemoveRows({}, first, first + count - 1);
        m_rows -= count;
        endRemoveRows();
    });
    connect(&document, &MapDocument::entryChanged, this, [this](int index) {
        emit dataChanged(this->index(index), this->index(index));
    });
    connect(&document, &MapDocument::entriesReset, this, [this] {
        beginResetModel();
        m_rows = m_document.count();
        endResetModel();
    });
}

int AreaListModel::rowCount(const QModelIndex &parent) const
{
    // Rows of a flat list have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : m_rows;
}

QVariant AreaListModel::data(const QModelIndex &index, int role) const
{
    // During a removal the document is already shorter than m_rows, so a view may still ask for a
    // row that is gone.
    if (!m_document.holds(index.row()))
        return {};
    const AreaEntry &entry = m_document.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return entry.geometry.displayLine();
    case DetailRole: return detailOf(entry);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString detail = detailOf(entry);
        return entry.geometry.displayLine() + (detail.isEmpty() ? QString() : u"  "_s + detail);
    }
    default: return {};
    }
}

} // namespace quillet
