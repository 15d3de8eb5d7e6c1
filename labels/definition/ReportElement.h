#pragma once

#include "Micrometres.h"
#include "ReportColor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zimbrel {

enum class ElementKind { Image, Label, DBText, Memo };
enum class TextAlignment { LeftJustified, RightJustified, Centered, FullJustified };
enum class VerticalAlignment { Top, Center, Bottom };
enum class AlignHorizontal { Left, Center, Right };
enum class AlignVertical { Top, Center, Bottom };

inline constexpr int DEFAULT_CHARSET = 1;

struct ElementFont {
    QString name;
    int size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    ReportColor color = clWindowText;
    int charset = DEFAULT_CHARSET;

    friend bool operator==(const ElementFont&, const ElementFont&) = default;
};

// The settings only a memo has.
struct MemoSettings {
    bool charWrap = false;
    bool removeEmptyLines = true;
    Micrometres bottomOffset;
    Micrometres overflowOffset;
    Micrometres stopPosition;
    Micrometres minHeight;
    Micrometres leading;

    friend bool operator==(const MemoSettings&, const MemoSettings&) = default;
};

// The settings only a picture has; `picture` holds the image file's bytes.
struct ImageSettings {
    AlignHorizontal alignHorizontal = AlignHorizontal::Left;
    AlignVertical alignVertical = AlignVertical::Top;
    bool maintainAspectRatio = true;
    QByteArray picture;

    friend bool operator==(const ImageSettings&, const ImageSettings&) = default;
};

// One element of a band, in the report's own terms. Its box is from the
// band's top-left corner; the band places it.
struct ReportElement {
    QString name;
    QString userName;
    ElementKind kind = ElementKind::Label;
    Micrometres left;
    Micrometres top;
    Micrometres width;
    Micrometres height;

    QString caption;   // a label's text; a memo's design name
    QStringList lines; // a memo's text
    QString dataPipelineName;
    bool parentDataPipeline = true;
    QString dataField;
    QString displayFormat;

    ElementFont font;
    ReportColor color = clWhite; // background, painted only when not transparent
    TextAlignment textAlignment = TextAlignment::LeftJustified;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool transparent = false;
    bool autoSize = false;
    bool wordWrap = false;
    bool ellipsis = false;
    bool stretch = false; // a memo grows; a picture fills its box

    MemoSettings memo;
    ImageSettings image;

    QString designLayer;
    QString layerName;
    int bandType = 0;

    friend bool operator==(const ReportElement&, const ReportElement&) = default;
};

} // namespace zimbrel
