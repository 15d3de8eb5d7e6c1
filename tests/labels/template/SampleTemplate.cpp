/*
 * Supplies one report template in the text notation as the shared input for the reader, binary and
 * file tests. It exercises every value form the notation has: quoted runs joined with '#'
 * character codes and plus signs, sets, string lists, hexadecimal blocks, and collections with a
 * plain item and an indexed one. It also has floats with s, c and d suffixes, a hexadecimal
 * integer, a negative integer and an integer too big for 32 bits. Several tests compare other
 * paths against the tree read from this text, so a change here affects all of them.
 */
#include "SampleTemplate.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

// Builds the string from a raw UTF-16 literal on each call, so the quotes, '#' codes and braces
// reach the reader unescaped. The text ends with a newline after the final end.
QString sampleTemplateText() {
    return uR"(object ppReport1: TppReport
  AutoStop = False
  Columns = 2
  ColumnPositions.Strings = (
    '4572'
    '106172')
  DataPipeline = ppDBPipeline1
  PrinterSetup.BinName = 'Default'
  PrinterSetup.DocumentName = 'Report'
  PrinterSetup.PaperName = 'A4'
  PrinterSetup.PrinterName = 'Default'
  PrinterSetup.SaveDeviceSettings = False
  PrinterSetup.mmMarginTop = 6604
  PrinterSetup.mmPaperHeight = 297127
  PrinterSetup.mmPaperWidth = 210079
  PrinterSetup.PaperSize = 9
  PDFSettings.FontEncoding = feAnsi
  PDFSettings.ScaleImages = 1.5
  Units = utMillimeters
  Version = '18.01'
  mmColumnWidth = 99060
  DataPipelineName = 'ppDBPipeline1'
  object ppColumnHeaderBand1: TppColumnHeaderBand
    Background.Brush.Style = bsClear
    mmBottomOffset = 0
    mmHeight = 0
    mmPrintPosition = 0
  end
  object ppDetailBand1: TppDetailBand
    Background1.Brush.Style = bsClear
    Background2.Brush.Style = bsClear
    mmHeight = 56896
    object ppImage1: TppImage
      DesignLayer = ppDesignLayer1
      UserName = 'Image1'
      AlignHorizontal = ahCenter
      MaintainAspectRatio = False
      Stretch = True
      Picture.Data = {
        0954506E67496D61676589504E470D0A1A0A0000000D49484452000000DC000000C5
        08060000001C}
      mmHeight = 20373
      mmLeft = 76729
      BandType = 4
    end
    object ppLabel3: TppLabel
      UserName = 'Label3'
      Caption = 'Cal'#231'ado:'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Name = 'Arial'
      Font.Size = 12
      Font.Style = []
      Transparent = True
      mmLeft = -25400
    end
    object ppDBText1: TppDBText
      DataField = 'nome'
      Font.Style = [fsBold]
      Font.Color = $00FF00FF
    end
    object ppMemo1: TppMemo
      Lines.Strings = (
        #8220'Ensina a crian'#231'a no Caminho em que deve andar, e mesmo quando for idoso n' +
          #227'o se desviar'#225' dele.'#8221' Prov'#233'rbios 22:6')
      mmLeading = 0
    end
  end
  object ppDBPipeline1: TppDBPipeline
    UserName = 'DBPipeline1'
    object ppDBPipeline1ppField1: TppField
      FieldAlias = 'nome'
      FieldLength = 50
      Position = 0
    end
  end
  object ppDesignLayers1: TppDesignLayers
    object ppDesignLayer1: TppDesignLayer
      UserName = 'Foreground'
      LayerType = ltBanded
      Index = 0
    end
  end
  object ppParameterList1: TppParameterList
    Items = <
      item
        Name = 'a'
        Value = 1.25E-3
      end
      item [2]
        Value = 7s
      end>
    Amount = 19.99c
    When = 46000.25d
    Huge = 4294967296
  end
end
)"_s;
}

} // namespace zimbrel
