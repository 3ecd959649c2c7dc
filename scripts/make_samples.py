#!/usr/bin/env python3
"""Writes the bundled sample question sets and their figures into samples/.

Every set is Shift-JIS (code page 932) text with CR LF line ends: line 1 holds the question
count, the matrix code and the title, line 2 the figure count, the figure list and the genre,
then one line per question (time value, answer, question). Texts are quoted, numbers bare.

The text sets are sized so that their longest answer gives the grid the set is meant for
(up to 5 half-width units: 2 x 4 buttons, 6..25: 4 x 2, 26 and more: 8 x 1). The graphic set
uses two figures drawn here as 24-bit bitmaps; its answers are area strings of 16 digits per
area (x1 y1 x2 y2, each thousandths of the figure plus 1000, with the kind in the thousands
digit of x1 and the mask number in the thousands digit of y1).

After writing, every file is read back and checked, so a content edit that breaks a rule
stops the script instead of producing a bad sample.

Usage: python3 scripts/make_samples.py [OUTPUT_DIR]   (default: samples/ beside scripts/)
"""

import os
import struct
import sys

# ---------------------------------------------------------------------------------------------
# Text sets
# ---------------------------------------------------------------------------------------------

ELEMENTS = [
    ("水素", "H"), ("ヘリウム", "He"), ("リチウム", "Li"), ("ベリリウム", "Be"),
    ("ホウ素", "B"), ("炭素", "C"), ("窒素", "N"), ("酸素", "O"), ("フッ素", "F"),
    ("ネオン", "Ne"), ("ナトリウム", "Na"), ("マグネシウム", "Mg"), ("アルミニウム", "Al"),
    ("ケイ素", "Si"), ("リン", "P"), ("硫黄", "S"), ("塩素", "Cl"), ("アルゴン", "Ar"),
    ("カリウム", "K"), ("カルシウム", "Ca"), ("チタン", "Ti"), ("クロム", "Cr"),
    ("マンガン", "Mn"), ("鉄", "Fe"), ("コバルト", "Co"), ("ニッケル", "Ni"), ("銅", "Cu"),
    ("亜鉛", "Zn"), ("臭素", "Br"), ("銀", "Ag"), ("スズ", "Sn"), ("ヨウ素", "I"),
    ("バリウム", "Ba"), ("白金", "Pt"), ("金", "Au"), ("水銀", "Hg"), ("鉛", "Pb"),
    ("ウラン", "U"),
]

PREFECTURES = [
    ("北海道", "道庁", "札幌市"), ("青森県", "県庁", "青森市"), ("岩手県", "県庁", "盛岡市"),
    ("宮城県", "県庁", "仙台市"), ("秋田県", "県庁", "秋田市"), ("山形県", "県庁", "山形市"),
    ("福島県", "県庁", "福島市"), ("茨城県", "県庁", "水戸市"), ("栃木県", "県庁", "宇都宮市"),
    ("群馬県", "県庁", "前橋市"), ("埼玉県", "県庁", "さいたま市"), ("千葉県", "県庁", "千葉市"),
    ("東京都", "都庁", "新宿区"), ("神奈川県", "県庁", "横浜市"), ("新潟県", "県庁", "新潟市"),
    ("富山県", "県庁", "富山市"), ("石川県", "県庁", "金沢市"), ("福井県", "県庁", "福井市"),
    ("山梨県", "県庁", "甲府市"), ("長野県", "県庁", "長野市"), ("岐阜県", "県庁", "岐阜市"),
    ("静岡県", "県庁", "静岡市"), ("愛知県", "県庁", "名古屋市"), ("三重県", "県庁", "津市"),
    ("滋賀県", "県庁", "大津市"), ("京都府", "府庁", "京都市"), ("大阪府", "府庁", "大阪市"),
    ("兵庫県", "県庁", "神戸市"), ("奈良県", "県庁", "奈良市"), ("和歌山県", "県庁", "和歌山市"),
    ("鳥取県", "県庁", "鳥取市"), ("島根県", "県庁", "松江市"), ("岡山県", "県庁", "岡山市"),
    ("広島県", "県庁", "広島市"), ("山口県", "県庁", "山口市"), ("徳島県", "県庁", "徳島市"),
    ("香川県", "県庁", "高松市"), ("愛媛県", "県庁", "松山市"), ("高知県", "県庁", "高知市"),
    ("福岡県", "県庁", "福岡市"), ("佐賀県", "県庁", "佐賀市"), ("長崎県", "県庁", "長崎市"),
    ("熊本県", "県庁", "熊本市"), ("大分県", "県庁", "大分市"), ("宮崎県", "県庁", "宮崎市"),
    ("鹿児島県", "県庁", "鹿児島市"), ("沖縄県", "県庁", "那覇市"),
]

ENGLISH_WORDS = [
    ("apple", "りんご"), ("library", "図書館"), ("environment", "環境"),
    ("experience", "経験"), ("government", "政府"), ("necessary", "必要な"),
    ("important", "重要な"), ("decide", "決める"), ("borrow", "借りる"), ("lend", "貸す"),
    ("forget", "忘れる"), ("remember", "覚えている"), ("arrive", "到着する"),
    ("weather", "天気"), ("island", "島"), ("village", "村"), ("mountain", "山"),
    ("river", "川"), ("journey", "旅行"), ("knowledge", "知識"), ("history", "歴史"),
    ("science", "科学"), ("language", "言語"), ("holiday", "休日"), ("vegetable", "野菜"),
    ("medicine", "薬"), ("dangerous", "危険な"), ("difficult", "難しい"), ("famous", "有名な"),
    ("quiet", "静かな"), ("explain", "説明する"), ("improve", "改善する"), ("protect", "守る"),
    ("prepare", "準備する"), ("believe", "信じる"), ("choose", "選ぶ"),
    ("receive", "受け取る"), ("invite", "招待する"), ("promise", "約束する"),
    ("neighbor", "隣人"),
]

HISTORY = [
    (593, "聖徳太子が推古天皇の摂政となる"),
    (604, "十七条の憲法が定められる"),
    (607, "小野妹子が遣隋使として隋に送られる"),
    (630, "第1回の遣唐使が送られる"),
    (645, "中大兄皇子と中臣鎌足が蘇我氏を倒す（乙巳の変）"),
    (701, "大宝律令が制定される"),
    (710, "都が奈良の平城京に移される"),
    (743, "墾田永年私財法が出される"),
    (752, "東大寺の大仏の開眼供養が行われる"),
    (794, "桓武天皇が都を平安京に移す"),
    (894, "菅原道真の進言で遣唐使が停止される"),
    (1016, "藤原道長が摂政となる"),
    (1086, "白河上皇が院政を始める"),
    (1167, "平清盛が武士として初めて太政大臣となる"),
    (1185, "壇ノ浦の戦いで平氏が滅亡する"),
    (1192, "源頼朝が征夷大将軍に任命される"),
    (1221, "後鳥羽上皇が承久の乱を起こす"),
    (1232, "北条泰時が御成敗式目を定める"),
    (1274, "元軍が九州北部に襲来する（文永の役）"),
    (1281, "元軍が再び九州北部に襲来する（弘安の役）"),
    (1333, "鎌倉幕府が滅亡する"),
    (1338, "足利尊氏が征夷大将軍となる"),
    (1392, "足利義満のもとで南北朝が統一される"),
    (1467, "応仁の乱が始まる"),
    (1543, "種子島に鉄砲が伝わる"),
    (1549, "フランシスコ・ザビエルが鹿児島に来てキリスト教を伝える"),
    (1573, "織田信長が室町幕府を滅ぼす"),
    (1582, "本能寺の変で織田信長が倒れる"),
    (1590, "豊臣秀吉が全国を統一する"),
    (1600, "関ヶ原の戦いで徳川家康の東軍が勝利する"),
    (1603, "徳川家康が征夷大将軍となり江戸幕府を開く"),
    (1615, "大坂夏の陣で豊臣氏が滅亡する"),
    (1635, "徳川家光が参勤交代を制度として定める"),
    (1637, "島原・天草一揆が起こる"),
    (1641, "オランダ商館が長崎の出島に移される"),
    (1716, "徳川吉宗が享保の改革を始める"),
    (1787, "松平定信が寛政の改革を始める"),
    (1841, "水野忠邦が天保の改革を始める"),
    (1853, "ペリーが浦賀に来航する"),
    (1854, "日米和親条約が結ばれる"),
    (1858, "日米修好通商条約が結ばれる"),
    (1867, "徳川慶喜が大政奉還を行う"),
    (1868, "五箇条の御誓文が出される"),
    (1871, "廃藩置県が行われる"),
    (1873, "地租改正が始まる"),
    (1889, "大日本帝国憲法が発布される"),
    (1894, "日清戦争が始まる"),
    (1904, "日露戦争が始まる"),
    (1925, "普通選挙法が制定される"),
    (1946, "日本国憲法が公布される"),
    (1951, "サンフランシスコ平和条約が結ばれる"),
    (1956, "日本が国際連合に加盟する"),
    (1964, "東京オリンピックが開かれる"),
]

TIMES_TABLE = [(6, 7), (7, 8), (8, 9), (9, 6), (6, 8), (7, 7), (8, 4), (9, 9), (3, 7),
               (4, 6), (6, 6), (9, 7), (8, 8)]

SOLAR_SYSTEM = [
    ("太陽に最も近い惑星は？", "水星"),
    ("地球のすぐ内側を回る惑星は？", "金星"),
    ("私たちが住んでいる惑星は？", "地球"),
    ("地球のすぐ外側を回り、赤く見える惑星は？", "火星"),
    ("太陽系で最も大きい惑星は？", "木星"),
    ("大きな環（リング）がよく目立つ惑星は？", "土星"),
    ("自転軸が大きく傾き、横倒しのまま回る惑星は？", "天王星"),
    ("太陽から最も遠い惑星は？", "海王星"),
    ("地球のまわりを回るただ一つの天然の衛星は？", "月"),
    ("太陽のように自ら光を出して輝く天体は？", "恒星"),
    ("惑星のまわりを回る天体は？", "衛星"),
    ("氷とちりでできており、太陽に近づくと尾を引く天体は？", "彗星"),
]

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

TEXT_TIME = 30  # seconds per question of a text set


def text_sets():
    """(file name, matrix code, title, genre, [(time, answer, question)]) of every text set."""
    return [
        ("genso.mon", "j24", "元素記号（元素名→記号）", "化学・元素",
         [(TEXT_TIME, sym, "「%s」の元素記号は？" % name) for name, sym in ELEMENTS]
         + table_questions()),
        ("kencho.mon", "j42", "都道府県庁所在地", "地理・日本",
         [(TEXT_TIME, city, "%sの%s所在地は？" % (pref, office))
          for pref, office, city in PREFECTURES]),
        ("eitango.mon", "j42", "英単語の意味（中学・高校基礎）", "英語・単語",
         [(TEXT_TIME, meaning, "%s の意味は？" % word) for word, meaning in ENGLISH_WORDS]),
        ("rekishi.mon", "j81", "日本史の年代と出来事", "歴史・日本史",
         [(TEXT_TIME, event, "%d年の出来事は？" % year) for year, event in HISTORY]),
        ("kuku.mon", "s24", "九九（かけ算）", "算数・計算",
         [(TEXT_TIME, str(a * b), "%d×%dは？" % (a, b)) for a, b in TIMES_TABLE]),
        ("wakusei.mon", "f42", "太陽系の天体", "理科・天体",
         [(TEXT_TIME, answer, question) for question, answer in SOLAR_SYSTEM]),
        ("tsuki.mon", "t42", "月の名前（英語）", "英語・暦",
         [(TEXT_TIME, name, "%d月を英語で言うと？" % (n + 1)) for n, name in enumerate(MONTHS)]),
    ]


# ---------------------------------------------------------------------------------------------
# Figures: a small canvas, a digit font and the 24-bit bitmap writer
# ---------------------------------------------------------------------------------------------

GLYPHS = {  # 3 x 5 cells, top row first
    "0": ("111", "101", "101", "101", "111"), "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"), "3": ("111", "001", "111", "001", "111"),
    "4": ("101", "101", "111", "001", "001"), "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"), "7": ("111", "001", "001", "001", "001"),
    "8": ("111", "101", "111", "101", "111"), "9": ("111", "101", "111", "001", "111"),
    "-": ("000", "000", "111", "000", "000"), "x": ("000", "101", "010", "101", "000"),
    "y": ("101", "101", "011", "001", "110"),
}
GLYPH_SCALE = 2
GLYPH_W = 3 * GLYPH_SCALE
GLYPH_H = 5 * GLYPH_SCALE
GLYPH_GAP = 2

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT_GREY = (205, 205, 205)


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def fill(self, x1, y1, x2, y2, colour):
        """Fills the pixels x1 <= x < x2, y1 <= y < y2."""
        for y in range(max(0, y1), min(self.height, y2)):
            row = self.pixels[y]
            for x in range(max(0, x1), min(self.width, x2)):
                row[x] = colour

    def frame(self, x1, y1, x2, y2, colour, thickness=1):
        self.fill(x1, y1, x2, y1 + thickness, colour)
        self.fill(x1, y2 - thickness, x2, y2, colour)
        self.fill(x1, y1, x1 + thickness, y2, colour)
        self.fill(x2 - thickness, y1, x2, y2, colour)

    @staticmethod
    def text_width(text):
        return len(text) * (GLYPH_W + GLYPH_GAP) - GLYPH_GAP

    def text(self, x, y, text, colour):
        for ch in text:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        px = x + col * GLYPH_SCALE
                        py = y + row * GLYPH_SCALE
                        self.fill(px, py, px + GLYPH_SCALE, py + GLYPH_SCALE, colour)
            x += GLYPH_W + GLYPH_GAP

    def text_centred(self, cx, cy, text, colour):
        self.text(cx - self.text_width(text) // 2, cy - GLYPH_H // 2, text, colour)

    def bmp_bytes(self):
        """The canvas as a Windows bitmap: BITMAPFILEHEADER, BITMAPINFOHEADER, BGR rows bottom up."""
        stride = (self.width * 3 + 3) // 4 * 4
        padding = b"\0" * (stride - self.width * 3)
        rows = []
        for row in reversed(self.pixels):
            rows.append(b"".join(struct.pack("BBB", b, g, r) for r, g, b in row) + padding)
        image = b"".join(rows)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image),
                           2835, 2835, 0, 0)
        offset = 14 + len(info)
        header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
        return header + info + image


# ---------------------------------------------------------------------------------------------
# Answer-area strings
# ---------------------------------------------------------------------------------------------

ANSWER_KIND = 1
MASK_RED, MASK_GREEN, MASK_BLUE, MASK_YELLOW, MASK_CYAN, MASK_NUMBERED, MASK_FRAME = range(2, 9)


def normalised(position, scale):
    """A figure position as stored: thousandths of the scale size plus 1000, at most 1999."""
    return min(position * 1000 // scale + 1000, 1999)


class Area:
    """One rectangle in figure pixels with its kind (1 = answer area, 2..8 = mask)."""

    def __init__(self, kind, x1, y1, x2, y2):
        self.kind, self.x1, self.y1, self.x2, self.y2 = kind, x1, y1, x2, y2

    def encoded(self, width, height, mask_number):
        x1, x2 = normalised(self.x1, width), normalised(self.x2, width)
        y1, y2 = normalised(self.y1, height), normalised(self.y2, height)
        x1 += (self.kind - 1) * 1000
        y1 += (mask_number - 1) * 1000
        return x1, y1, x2, y2


def area_string(areas, width, height):
    """Masks are numbered 1.. in list order; answer areas carry the label digit 1."""
    groups = []
    mask_number = 0
    for area in areas:
        number = 1
        if area.kind != ANSWER_KIND:
            mask_number += 1
            number = mask_number
        groups.append("%04d%04d%04d%04d" % area.encoded(width, height, number))
    return "".join(groups)


def choice_question(text, masks, correct, answer_box, width, height):
    """A question whose numbered masks are the choices. A click on a mask counts as a click at
    its top-left corner, which can come out one thousandth low after the conversion to screen
    units: the answer area must hold that corner of the correct mask with room to spare, and
    must stay clear of the corners of all other masks."""
    ax1, ay1, ax2, ay2 = Area(ANSWER_KIND, *answer_box).encoded(width, height, 1)
    for index, mask in enumerate(masks):
        cx, cy = normalised(mask.x1, width), normalised(mask.y1, height)
        fully_inside = ax1 <= cx - 2 and cx <= ax2 and ay1 <= cy - 2 and cy <= ay2
        touching = ax1 <= cx and cx - 2 <= ax2 and ay1 <= cy and cy - 2 <= ay2
        if (index == correct and not fully_inside) or (index != correct and touching):
            raise SystemExit("choice question %r: mask %d is on the wrong side of the answer area"
                             % (text, index + 1))
    # The answer area comes last: the editor keeps the kind of the last area as the current one.
    return text, area_string(masks + [Area(ANSWER_KIND, *answer_box)], width, height)


# ---------------------------------------------------------------------------------------------
# Figure 1: periods 1 to 3 of the periodic table (groups 1, 2, 13..18)
# ---------------------------------------------------------------------------------------------

TABLE_W, TABLE_H = 480, 270
TABLE_LEFT, TABLE_TOP = 44, 40
CELL_W, CELL_H = 54, 70
GROUPS = [1, 2, 13, 14, 15, 16, 17, 18]
PERIOD_COLOURS = [(255, 250, 205), (220, 245, 215), (215, 232, 255)]
PERIODIC = {  # symbol: (Japanese name, period, group)
    "H": ("水素", 1, 1), "He": ("ヘリウム", 1, 18),
    "Li": ("リチウム", 2, 1), "Be": ("ベリリウム", 2, 2), "B": ("ホウ素", 2, 13),
    "C": ("炭素", 2, 14), "N": ("窒素", 2, 15), "O": ("酸素", 2, 16), "F": ("フッ素", 2, 17),
    "Ne": ("ネオン", 2, 18),
    "Na": ("ナトリウム", 3, 1), "Mg": ("マグネシウム", 3, 2), "Al": ("アルミニウム", 3, 13),
    "Si": ("ケイ素", 3, 14), "P": ("リン", 3, 15), "S": ("硫黄", 3, 16), "Cl": ("塩素", 3, 17),
    "Ar": ("アルゴン", 3, 18),
}
ELEMENT_ORDER = ["H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne",
                 "Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"]


def cell_box(symbol):
    _, period, group = PERIODIC[symbol]
    x = TABLE_LEFT + GROUPS.index(group) * CELL_W
    y = TABLE_TOP + (period - 1) * CELL_H
    return x, y, x + CELL_W, y + CELL_H


def draw_periodic_table():
    canvas = Canvas(TABLE_W, TABLE_H, WHITE)
    for column, group in enumerate(GROUPS):
        cx = TABLE_LEFT + column * CELL_W + CELL_W // 2
        canvas.text_centred(cx, TABLE_TOP // 2, str(group), BLACK)
    for period in range(1, 4):
        cy = TABLE_TOP + (period - 1) * CELL_H + CELL_H // 2
        canvas.text_centred(TABLE_LEFT // 2, cy, str(period), BLACK)
    for symbol in ELEMENT_ORDER:
        x1, y1, x2, y2 = cell_box(symbol)
        canvas.fill(x1, y1, x2, y2, PERIOD_COLOURS[PERIODIC[symbol][1] - 1])
        canvas.frame(x1, y1, x2 + 1, y2 + 1, GREY)
    return canvas


def inset(box, margin):
    x1, y1, x2, y2 = box
    return x1 + margin, y1 + margin, x2 - margin, y2 - margin


def periodic_questions():
    w, h = TABLE_W, TABLE_H
    questions = []
    for symbol in ELEMENT_ORDER:
        name = PERIODIC[symbol][0]
        questions.append(("%s（%s）の位置はどこ？" % (name, symbol),
                          area_string([Area(ANSWER_KIND, *cell_box(symbol))], w, h)))

    def choices(text, symbols, correct, kind):
        masks = [Area(kind, *inset(cell_box(s), 4)) for s in symbols]
        return choice_question(text, masks, symbols.index(correct), cell_box(correct), w, h)

    questions.append(choices("番号の元素のうち、ハロゲンはどれ？", ["O", "Cl", "Ar", "Mg"], "Cl",
                             MASK_RED))
    questions.append(choices("番号の元素のうち、貴ガス（希ガス）はどれ？", ["N", "Na", "Ne", "C"],
                             "Ne", MASK_GREEN))
    questions.append(choices("番号の元素のうち、アルカリ金属はどれ？", ["Be", "Al", "Li", "H"], "Li",
                             MASK_BLUE))
    questions.append(choices("番号の元素のうち、原子番号が最も大きいものはどれ？",
                             ["Si", "Ne", "B", "S"], "S", MASK_NUMBERED))
    # Yellow and light blue patches hide the group and period numbers.
    blindfolds = [Area(MASK_YELLOW, TABLE_LEFT, 2, TABLE_LEFT + len(GROUPS) * CELL_W, TABLE_TOP - 4),
                  Area(MASK_CYAN, 2, TABLE_TOP, TABLE_LEFT - 4, TABLE_TOP + 3 * CELL_H)]
    for symbol in ["P", "Mg", "F"]:
        name = PERIODIC[symbol][0]
        questions.append(("族と周期の番号を隠しました。%s（%s）の位置はどこ？" % (name, symbol),
                          area_string(blindfolds + [Area(ANSWER_KIND, *cell_box(symbol))], w, h)))
    return questions


def table_questions():
    """Text questions that show the periodic table beside them (the figure suffix): a red mask
    numbered 1 covers one cell, and the answer area around it is drawn in the image view."""
    questions = []
    for symbol in ["Na", "Cl", "C"]:
        period = PERIODIC[symbol][1]
        areas = [Area(MASK_RED, *inset(cell_box(symbol), 4)), Area(ANSWER_KIND, *cell_box(symbol))]
        suffix = "<pic>shuki.bmp<pcd>" + area_string(areas, TABLE_W, TABLE_H)
        questions.append((TEXT_TIME, symbol,
                          "図の周期表で、第%d周期の番号1の元素の記号は？%s" % (period, suffix)))
    return questions


# ---------------------------------------------------------------------------------------------
# Figure 2: a coordinate plane, x from -5 to 5 and y from -4 to 4
# ---------------------------------------------------------------------------------------------

PLANE_W, PLANE_H = 480, 360
UNIT = 40
ORIGIN_X, ORIGIN_Y = 240, 180
POINT_REACH = 14  # half the side of the answer square around a grid point
MASK_HALF = 12    # half the side of a mask centred on a grid point


def plane_point(x, y):
    return ORIGIN_X + x * UNIT, ORIGIN_Y - y * UNIT


def draw_coordinate_plane():
    canvas = Canvas(PLANE_W, PLANE_H, WHITE)
    for x in range(-5, 6):
        px, _ = plane_point(x, 0)
        canvas.fill(px, 20, px + 1, 341, LIGHT_GREY)
    for y in range(-4, 5):
        _, py = plane_point(0, y)
        canvas.fill(40, py, 441, py + 1, LIGHT_GREY)
    canvas.fill(24, ORIGIN_Y - 1, 458, ORIGIN_Y + 1, BLACK)
    canvas.fill(ORIGIN_X - 1, 6, ORIGIN_X + 1, 352, BLACK)
    for step in range(1, 6):  # arrow heads
        canvas.fill(458 - step * 2, ORIGIN_Y - step, 458 - step * 2 + 2, ORIGIN_Y + step, BLACK)
        canvas.fill(ORIGIN_X - step, 6 + step * 2 - 2, ORIGIN_X + step, 6 + step * 2, BLACK)
    for x in range(-5, 6):
        if x != 0:
            px, _ = plane_point(x, 0)
            canvas.fill(px, ORIGIN_Y - 4, px + 1, ORIGIN_Y + 5, BLACK)
            canvas.text_centred(px, ORIGIN_Y + 14, str(x), BLACK)
    for y in range(-4, 5):
        if y != 0:
            _, py = plane_point(0, y)
            canvas.fill(ORIGIN_X - 4, py, ORIGIN_X + 5, py + 1, BLACK)
            canvas.text(ORIGIN_X - 8 - Canvas.text_width(str(y)), py - GLYPH_H // 2, str(y), BLACK)
    canvas.text(ORIGIN_X - 14, ORIGIN_Y + 9, "0", BLACK)
    canvas.text(462, ORIGIN_Y + 8, "x", BLACK)
    canvas.text(ORIGIN_X + 10, 4, "y", BLACK)
    return canvas


def point_box(x, y, reach):
    px, py = plane_point(x, y)
    return px - reach, py - reach, px + reach, py + reach


def coordinate(x, y):
    return "（%d，%d）" % (x, y)


def plane_questions():
    w, h = PLANE_W, PLANE_H
    questions = []
    for x, y in [(3, 2), (-2, 3), (-4, -1), (1, -3), (0, 2), (-3, 0), (4, -2), (2, 4), (-5, -3)]:
        questions.append(("点%sの位置はどこ？" % coordinate(x, y),
                          area_string([Area(ANSWER_KIND, *point_box(x, y, POINT_REACH))], w, h)))

    def choices(text, points, correct, kind):
        masks = [Area(kind, *point_box(x, y, MASK_HALF)) for x, y in points]
        px, py = plane_point(*correct)
        # Wide enough above and left to take the correct mask's top-left corner.
        answer = (px - MASK_HALF - 6, py - MASK_HALF - 6, px + POINT_REACH, py + POINT_REACH)
        return choice_question(text, masks, points.index(correct), answer, w, h)

    questions.append(choices("番号の点のうち、第1象限にあるものはどれ？",
                             [(-2, 3), (3, 2), (-1, -2), (2, -3)], (3, 2), MASK_NUMBERED))
    questions.append(choices("番号の点のうち、第3象限にあるものはどれ？",
                             [(1, 2), (-3, 1), (-2, -2), (3, -1)], (-2, -2), MASK_NUMBERED))
    questions.append(choices("番号の点のうち、x軸上にあるものはどれ？",
                             [(0, 3), (2, 1), (-4, 0), (1, -2)], (-4, 0), MASK_RED))
    questions.append(choices("番号の点のうち、y軸上にあるものはどれ？",
                             [(3, 1), (0, -3), (-2, 1), (2, 2)], (0, -3), MASK_GREEN))
    questions.append(choices("番号の点のうち、直線 y＝x の上にあるものはどれ？",
                             [(2, -2), (1, 3), (-3, -3), (3, 1)], (-3, -3), MASK_BLUE))
    questions.append(choices("番号の点のうち、原点について点%sと対称な点はどれ？" % coordinate(2, 1),
                             [(-2, 1), (2, -1), (-2, -1), (1, 2)], (-2, -1), MASK_NUMBERED))
    questions.append(choices("番号の点のうち、x軸について点%sと対称な点はどれ？" % coordinate(3, 2),
                             [(-3, 2), (3, -2), (-3, -2), (2, 3)], (3, -2), MASK_RED))
    questions.append(choices("番号の点のうち、y軸について点%sと対称な点はどれ？" % coordinate(1, -3),
                             [(1, 3), (-1, 3), (-1, -3), (3, -1)], (-1, -3), MASK_NUMBERED))
    return questions


GRAPHIC_TIME = 30
FIGURES = [  # figure number order: (file base name, drawing, questions)
    ("shuki", draw_periodic_table, periodic_questions),
    ("zahyo", draw_coordinate_plane, plane_questions),
]


def graphic_set():
    questions = []
    figure_list = ""
    for number, (name, _, make_questions) in enumerate(FIGURES, start=1):
        figure_list += name.ljust(8)
        for text, answer in make_questions():
            questions.append((number * 1000 + GRAPHIC_TIME, answer, text))
    return ("zukei.mon", "g81", "周期表と座標（クリックで答える）", "化学・数学（図形）",
            len(FIGURES), figure_list, questions)


# ---------------------------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------------------------

def field(value):
    if isinstance(value, int):
        return str(value)
    if '"' in value:
        raise SystemExit("a text holds a double quote: %r" % value)
    encoded = value.encode("cp932")
    if encoded.decode("cp932") != value:
        raise SystemExit("text does not round-trip through cp932: %r" % value)
    return '"%s"' % value


def set_bytes(code, title, figure_count, figure_list, genre, questions):
    lines = [[len(questions), code, title], [figure_count, figure_list, genre]]
    lines += [list(q) for q in questions]
    return "".join(",".join(field(v) for v in line) + "\r\n" for line in lines).encode("cp932")


def write_file(path, data):
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------------
# Reading back
# ---------------------------------------------------------------------------------------------

def read_fields(text):
    """The field stream of a set: a quoted field runs to the next quote, any other to the next
    comma or line end. Returns the fields of each line."""
    lines, fields, i = [], [], 0
    while i < len(text):
        if text[i] == '"':
            end = text.index('"', i + 1)
            fields.append(text[i + 1:end])
            i = end + 1
        else:
            end = i
            while end < len(text) and text[end] not in ",\r":
                end += 1
            fields.append(int(text[i:end]))
            i = end
        if text.startswith("\r\n", i):
            lines.append(fields)
            fields = []
            i += 2
        elif text[i] == ",":
            i += 1
        else:
            raise SystemExit("unexpected character %r at %d" % (text[i], i))
    if fields:
        raise SystemExit("last line has no CR LF")
    return lines


def half_width(s):
    return len(s.encode("cp932"))


def matrix_for(answers):
    longest = max((half_width(a) for a in answers), default=0)
    if longest <= 5:
        return "24"
    if longest <= 25:
        return "42"
    return "81"


def check_areas(answer):
    if len(answer) == 0 or len(answer) % 16 or not answer.isdigit():
        raise SystemExit("bad area string %r" % answer)
    masks = 0
    answers = 0
    for k in range(0, len(answer), 16):
        x1, y1, x2, y2 = (int(answer[k + j:k + j + 4]) for j in range(0, 16, 4))
        kind, label = x1 // 1000, y1 // 1000
        if not (1 <= kind <= 8 and 1000 <= x2 <= 1999 and 1000 <= y2 <= 1999):
            raise SystemExit("area out of range in %r" % answer)
        if x1 % 1000 > x2 % 1000 or y1 % 1000 > y2 % 1000:
            raise SystemExit("area corners out of order in %r" % answer)
        if kind == ANSWER_KIND:
            answers += 1
            if label != 1:
                raise SystemExit("answer area with label digit %d in %r" % (label, answer))
        else:
            masks += 1
            if label != masks:
                raise SystemExit("masks not numbered 1.. in order in %r" % answer)
    if answers == 0 or masks > 9 or len(answer) // 16 > 30:
        raise SystemExit("area counts wrong in %r" % answer)


def check_bitmap(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    _, width, height, planes, bits = struct.unpack_from("<IiiHH", data, 14)
    stride = (width * 3 + 3) // 4 * 4
    if magic != b"BM" or size != len(data) or bits != 24 or planes != 1 \
            or offset + stride * height != len(data):
        raise SystemExit("bad bitmap %s" % path)
    return width, height


def check_set(path, expected_count):
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("cp932")
    if text.replace("\r\n", "").count("\r") or text.replace("\r\n", "").count("\n"):
        raise SystemExit("%s: a line end that is not CR LF" % path)
    lines = read_fields(text)
    header, second, questions = lines[0], lines[1], lines[2:]
    nmax, code, title = header
    figure_count, figure_list, genre = second
    if nmax != expected_count or len(questions) != nmax or not 1 <= nmax <= 300:
        raise SystemExit("%s: question count %d, lines %d" % (path, nmax, len(questions)))
    if any(len(line) != 3 for line in lines):
        raise SystemExit("%s: a line without three fields" % path)
    for time, answer, question in questions:
        if not (isinstance(time, int) and isinstance(answer, str) and isinstance(question, str)):
            raise SystemExit("%s: field types" % path)
        if not question:
            raise SystemExit("%s: empty question" % path)
    answers = [q[1] for q in questions]
    if code[0] in "jsftv":
        if figure_count != 0 or matrix_for(answers) != code[1:]:
            raise SystemExit("%s: matrix %s but answers give %s" % (path, code, matrix_for(answers)))
        if len(set(answers)) < 8:
            raise SystemExit("%s: fewer than eight different answers" % path)
    else:
        names = [figure_list[k:k + 8].rstrip() for k in range(0, len(figure_list), 8)]
        if len(names) != figure_count or len(figure_list) != 8 * figure_count:
            raise SystemExit("%s: figure list %r" % (path, figure_list))
        for name in names:
            check_bitmap(os.path.join(os.path.dirname(path), name + ".bmp"))
        for time, answer, _ in questions:
            if not 1 <= time // 1000 <= figure_count:
                raise SystemExit("%s: figure number of %d" % (path, time))
            check_areas(answer)
    return code, nmax, title


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "samples")
    os.makedirs(out, exist_ok=True)

    written = []
    for name, code, title, genre, questions in text_sets():
        write_file(os.path.join(out, name), set_bytes(code, title, 0, "", genre, questions))
        written.append((name, len(questions)))

    for name, draw, _ in FIGURES:
        write_file(os.path.join(out, name + ".bmp"), draw().bmp_bytes())
    name, code, title, genre, count, figure_list, questions = graphic_set()
    write_file(os.path.join(out, name), set_bytes(code, title, count, figure_list, genre, questions))
    written.append((name, len(questions)))

    for name, count in written:
        code, nmax, title = check_set(os.path.join(out, name), count)
        print("%-12s %s %3d  %s" % (name, code, nmax, title))


if __name__ == "__main__":
    main()
