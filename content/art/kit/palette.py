"""The game's colours, and the tones derived from each."""
import colorsys


class Colour(str):
    """A "#rrggbb" text that knows its lighter, darker and outline tones."""

    @property
    def rgb(self):
        digits = self[1:] if len(self) == 7 else "".join(digit * 2 for digit in self[1:])
        return [int(digits[at:at + 2], 16) / 255 for at in (0, 2, 4)]

    @classmethod
    def from_rgb(cls, rgb):
        return cls("#" + "".join(f"{round(255 * min(1, max(0, part))):02x}" for part in rgb))

    def mix(self, other, amount=0.5):
        return self.from_rgb(a + (b - a) * amount for a, b in zip(self.rgb, Colour(other).rgb))

    def _deepened(self, value_factor, extra_saturation):
        hue, saturation, value = colorsys.rgb_to_hsv(*self.rgb)
        # Shadows lean warm on yellows and cool on greens and blues, so they never turn muddy.
        lean = -0.085 if hue < 0.17 or hue > 0.9 else 0.05
        hue = (hue + lean * (1 - value_factor) * (1.6 if 0.1 < hue < 0.17 else 0.7)) % 1
        if saturation < 0.02:
            hue = 0.62
        saturation = min(1, saturation + extra_saturation)
        return self.from_rgb(colorsys.hsv_to_rgb(hue, saturation, value * value_factor))

    @property
    def light(self):
        return self.mix("#fffdf0", 0.42)

    @property
    def dark(self):
        return self._deepened(0.83, 0.09)

    @property
    def deep(self):
        return self._deepened(0.66, 0.15)

    @property
    def line(self):
        return self._deepened(0.5, 0.24)


RED = Colour("#ec5347")
CORAL = Colour("#ff8670")
ORANGE = Colour("#fb9536")
GOLD = Colour("#ffc533")
YELLOW = Colour("#ffe159")
LIME = Colour("#a9dc4c")
GREEN = Colour("#5dbb4a")
FOREST = Colour("#35925a")
MINT = Colour("#93e2bd")
TEAL = Colour("#33b3a9")
SKY = Colour("#72cdf6")
BLUE = Colour("#448fe6")
NAVY = Colour("#40579e")
PURPLE = Colour("#9a66dc")
LILAC = Colour("#c9a7f2")
PINK = Colour("#ff9cbf")
ROSE = Colour("#ee5b8d")
WINE = Colour("#ad3a55")

WHITE = Colour("#f8fbff")
CREAM = Colour("#fff1d0")
SAND = Colour("#ecca8d")
STRAW = Colour("#e9b95c")
WOOD = Colour("#d39450")
BROWN = Colour("#9c6238")
SOIL = Colour("#6f4830")
CLAY = Colour("#e27c4c")
BRICK = Colour("#cf5f45")
COPPER = Colour("#de8c57")
BRASS = Colour("#e3b04b")
SILVER = Colour("#d3dfea")
STEEL = Colour("#a5b7c9")
IRON = Colour("#6b7a90")
STONE = Colour("#bdb6ab")
MARBLE = Colour("#f1ebe4")
CHARCOAL = Colour("#484c60")
INK = Colour("#47302a")
GLASS = Colour("#cdeff7")
WATER = Colour("#54bff0")
SKIN = Colour("#f9c9a0")
