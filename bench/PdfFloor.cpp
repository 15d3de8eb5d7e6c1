/*
 * Turns laid-out pages into flat lists of text lines at their baselines and pictures in their
 * boxes, worked out once in the measuring device's dots. FloorPdf then draws each list as one PDF
 * page after another, scaling those dots to the writer's resolution, so drawing does no measuring
 * of its own.
 */
#include "PdfFloor.h"

#include "labels/layout/DeviceUnits.h"
#include "labels/layout/MeasuringDevice.h"
#include "labels/layout/ReportFont.h"

#include <QFontMetricsF>
#include <QPageSize>

#include <algorithm>
#include <iterator>

using namespace zimbrel;

FloorPage floorItems(const PageItem& item) {
    const MeasuringDevice measuring;
    const DeviceUnits units(measuring);
    if (const auto* picture = std::get_if<PictureItem>(&item))
        return {FloorPicture{units.rect(picture->box), picture->picture}};
    const auto& text = std::get<TextItem>(item);
    const QFont font = measuredFont(text.font);
    const QFontMetricsF metrics(font, &measuring);
    const QRectF box = units.rect(text.box);
    const double lineHeight =
        text.lineHeight == Micrometres() ? box.height() : units.y(text.lineHeight);
    FloorPage lines;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        double left = box.left();
        // This is the space the line leaves; for a 100-dot box and a 60-dot line, right alignment
        // moves it 40 dots and centring moves it 20.
        const double free = box.width() - metrics.horizontalAdvance(text.lines[i]);
        if (text.alignment == TextAlignment::RightJustified)
            left += free;
        else if (text.alignment == TextAlignment::Centered)
            left += free / 2;
        lines.push_back(
            FloorText{QPointF(left, box.top() + double(i) * lineHeight + metrics.ascent()),
                      text.lines[i], font, toQColor(text.font.color)});
    }
    return lines;
}

FloorPage floorPage(const Page& page) {
    FloorPage items;
    for (const PageItem& item : page.items)
        std::ranges::move(floorItems(item), std::back_inserter(items));
    return items;
}

FloorPdf::FloorPdf(const QString& path, QSizeF paper)
    : m_writer(path) {
    m_writer.setPageSize(QPageSize(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    m_writer.setPageMargins(QMarginsF());
    m_painter.begin(&m_writer);
    // This is the number of writer dots per measuring dot, by which every item's coordinates are
    // multiplied.
    m_scale = double(m_writer.logicalDpiX()) / MeasuringDevice::dotsPerInch;
}

void FloorPdf::draw(const FloorPage& page) {
    // begin has already opened the first page, so newPage comes only before the second and later
    // ones.
    if (!m_first)
        m_writer.newPage();
    m_first = false;
    // save and restore keep the scale from compounding across pages.
    m_painter.save();
    m_painter.scale(m_scale, m_scale);
    for (const FloorItem& item : page) {
        if (const auto* text = std::get_if<FloorText>(&item)) {
            m_painter.setFont(text->font);
            m_painter.setPen(text->colour);
            m_painter.drawText(text->at, text->text);
        } else {
            const auto& picture = std::get<FloorPicture>(item);
            m_painter.drawImage(picture.box, picture.picture);
        }
    }
    m_painter.restore();
}
