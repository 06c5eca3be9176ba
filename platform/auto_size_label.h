#pragma once

#include <QLabel>

namespace tempovane {

// A caption that takes the size of its text whenever its font or text
// changes; its top-left corner stays where it is.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // The rectangle the caption takes up when drawn in its current font.
    QSize textExtent() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
};

} // namespace tempovane
