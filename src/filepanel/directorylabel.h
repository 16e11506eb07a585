#pragma once

#include <QLabel>

namespace quillet {

// `Label1`: the file panel's directory, shortened to the label's width in the label's own
// font. The text is worked out again whenever the width or the font changes, so the
// window may size and style the label before or after the panel is linked.
class DirectoryLabel : public QLabel {
    Q_OBJECT
public:
    explicit DirectoryLabel(QWidget *parent = nullptr);

    void setDirectory(const QString &directory);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showDirectory();

    QString m_directory;
};

} // namespace quillet
