"""Turns outlines into the house style: own-hue line, shade lower right, light upper left.

Geometry is transformed before it is painted, so the light and the weight of the line stay the
same however a part is turned, mirrored or scaled.
"""
import math

from . import geometry
from .palette import Colour

ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


class Canvas:
    active = None

    def __init__(self, line, rim):
        self.line = line  # Weight of every shape's outline.
        self.rim = rim  # What the silhouette adds to that weight.
        self.matrix = geometry.IDENTITY
        self.definitions, self.behind, self.silhouette, self.body = [], [], [], []
        self.points = []  # All that is visible, to measure the drawing by.
        self.masked = 0  # Depth of clips and fades, whose contents stay out of the silhouette.
        self.clipped = 0
        self.gathered = None  # Outlines that are to be painted as one shape.

    @property
    def scale(self):
        a, b, c, d, _, _ = self.matrix
        return math.sqrt(abs(a * d - b * c))

    def place(self, data):
        return geometry.transformed(geometry.parse(data), self.matrix)

    def define(self, tag, attributes="", content=""):
        name = f"d{len(self.definitions)}"
        self.definitions.append(f'<{tag} id="{name}" {attributes}>{content}</{tag}>')
        return name

    def define_paths(self, outlines):
        return [self.define("path", f'd="{geometry.to_data(each)}"') for each in outlines]

    def clip_path(self, paths, shift=0):
        return f'clip-path="url(#{self.define("clipPath", content=self.use(paths, shift))})"'

    def gradient(self, tag, attributes, stops):
        content = "".join(f'<stop offset="{at:.2f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                          for at, colour, alpha in stops)
        return f"url(#{self.define(tag, attributes, content)})"

    @staticmethod
    def use(paths, shift=0, attributes=""):
        offset = f'x="{shift:.2f}" y="{shift:.2f}"' if shift else ""
        return "".join(f'<use href="#{path}" {offset} {attributes}/>' for path in paths)

    def measure(self, outlines, margin=0):
        points = [point for each in outlines for point in geometry.samples(each)]
        left, top, right, bottom = geometry.bounds(points)
        if not self.clipped:
            self.points += [(left - margin, top - margin), (right + margin, bottom + margin)]
        return right - left, bottom - top

    def stroke(self, paths, colour, width, shift=0):
        style = f'fill="none" stroke="{colour}" stroke-width="{width:.2f}" {ROUND}'
        return self.use(paths, shift, style)

    def outline(self, paths, colour, line, alpha, width=0):
        if line is False or line == 0:
            return ""
        tone = line if isinstance(line, str) else colour.line
        weight = self.line * (1 if line is True or isinstance(line, str) else line)
        if self.rim and not self.masked and alpha == 1:
            self.silhouette.append(self.stroke(paths, tone, width + 2 * (weight + self.rim)))
        return self.stroke(paths, tone, width + 2 * weight)

    def emit(self, markup, alpha):
        self.body.append(markup if alpha == 1 else f'<g opacity="{alpha}">{markup}</g>')

    def fill(self, outlines, colour, line=True, shade=1, flat=False, alpha=1, to=None):
        if self.gathered is not None:
            self.gathered += outlines
            return
        colour = Colour(colour)
        thickness = min(self.measure(outlines))
        paths = self.define_paths(outlines)
        paint = colour
        if to:
            paint = self.gradient("linearGradient", 'x2="0" y2="1"', [(0, colour, 1), (1, to, 1)])
        markup = self.outline(paths, colour, False if flat and line is True else line, alpha)
        if flat or not shade or thickness < 2 * self.line:
            markup += self.use(paths, 0, f'fill="{paint}"')
        else:
            markup += self.shaded(paths, colour, paint, Colour(to or colour), thickness, shade)
        self.emit(markup, alpha)

    def shaded(self, paths, colour, paint, low, thickness, strength):
        depth = min(thickness * 0.13, self.line * 3.2) * strength
        gleam = min(thickness * 0.075, self.line * 1.5)
        if paint == colour and len(paths) == 1:  # A blend would show the seams of a union.
            stops = [(0, colour.mix(colour.light, 0.3), 1), (0.45, colour, 1),
                     (1, colour.mix(colour.dark, 0.4), 1)]
            paint = self.gradient("linearGradient", 'x2="0.7" y2="1"', stops)
        return (self.use(paths, 0, f'fill="{low.dark}"')
                + f"<g {self.clip_path(paths)}><g {self.clip_path(paths, -depth)}>"
                + self.use(paths, 0, f'fill="{colour.light}"')
                + self.use(paths, gleam, f'fill="{paint}"')
                + "</g></g>")

    def tube(self, outline, width, colour, line=True, flat=False, alpha=1):
        colour = Colour(colour)
        self.measure([outline], width / 2)
        paths = self.define_paths([outline])
        markup = self.outline(paths, colour, False if flat and line is True else line, alpha, width)
        if flat or width < 1.6 * self.line:
            markup += self.stroke(paths, colour, width)
        else:
            markup += (self.stroke(paths, colour.dark, width)
                       + self.stroke(paths, colour, width * 0.7, -width * 0.105)
                       + self.stroke(paths, colour.light, width * 0.22, -width * 0.19))
        self.emit(markup, alpha)

    def markup(self):
        layers = self.behind + self.silhouette + self.body
        return f"<defs>{''.join(self.definitions)}</defs>{''.join(layers)}"
