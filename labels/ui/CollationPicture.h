#pragma once

#include <QWidget>

namespace zimbrel {

// Two copies of three sheets as they come out of the printer: whole runs one
// after another when collated, else each sheet's copies together.
class CollationPicture : public QWidget {
public:
    explicit CollationPicture(QWidget* parent = nullptr);

    void setCollated(bool collated);
    bool isCollated() const { return m_collated; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_collated = false;
};

} // namespace zimbrel
