"""The drawing kit that all of Orvale's art is composed with. See docs/art.md."""
from .palette import *
from .shapes import *
from .parts import *
from .sprites import chain, item, sprite, turned
