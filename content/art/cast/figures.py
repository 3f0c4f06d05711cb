"""The parts of the figures that walk about the town. Each part's pivot is its joint.

docs/story.md lists where the joints meet.
"""
from kit import *

from _cat import FUR, STRIPE, cat_head
from _people import CAST
from _person import NECK, head

HEAD_SCALE = 0.92


def part(name, size, joint, drawing, *arguments):
    """The drawing has its joint at (0, 0); `joint` is where that lies in the sprite."""
    def placed():
        with at(*joint):
            drawing(*arguments)

    pivot = (round(joint[0] / size[0], 4), round(1 - joint[1] / size[1], 4))
    sprite(name, *size, placed, pivot=pivot, line=1.05, rim=0.3, density=2.5)


def figure_head(person):
    with at(scale=HEAD_SCALE, origin=NECK):
        head(person)


def figure_body(person):
    with at(scale=(person.build, 1)):
        trunk = sym("M0 -41C9 -41 14 -38 14.5 -30C15 -20 17 -10 15.5 -3Q12 1 0 1", person.top, axis=0)
        with inside(trunk):
            with at(0, -41, scale=(0.66, 0.62), origin=(50, 74)):
                person.clothes()
            rect(-20, -9, 40, 14, person.trousers, r=0)
    with at(0, -41, scale=0.62, origin=(50, 74)):
        person.collar()


def arm(person):
    circle(0, 23, 4.6, person.skin)
    tube("M0 0V17", 8.5, person.top)


def leg(person):
    tube("M0 0V22", 10, person.trousers)
    path("M5.5 22V29H-10C-11 23 -5 22 -4 21Z", person.shoes)


def cat_figure_head():
    with at(scale=0.58, origin=(49, 68)):
        cat_head()


def cat_body():
    with inside(ellipse(0, 0, 23, 13.5, FUR)):
        ellipse(-10, 11, 17, 7, CREAM, flat=True)
        line("M0 -14l1 9M8 -14l1 9M15 -12v8", STRIPE, 3)


def cat_leg(paw):
    tube("M0 0V11", 7, FUR)
    ellipse(-1, 13, 4.8, 3.2, paw)


def cat_tail():
    tube("M0 0C12 -2 14 -14 9 -25", 6.5, FUR)
    line("M8 -10l5 1M8.5 -18l5 -1", STRIPE, 2.4)


for model, person in CAST.values():
    part(f"{model}_head", (88, 88), (44, 68), figure_head, person)
    part(f"{model}_body", (48, 48), (24, 44), figure_body, person)
    part(f"{model}_arm", (16, 38), (8, 7), arm, person)
    part(f"{model}_leg", (24, 40), (13, 8), leg, person)

part("Brown_head", (48, 42), (24, 36), cat_figure_head)
part("Brown_body", (52, 32), (26, 16), cat_body)
part("Brown_arm", (16, 24), (8, 6), cat_leg, SKY)
part("Brown_leg", (16, 24), (8, 6), cat_leg, CREAM)
part("Brown_tail", (24, 36), (6, 30), cat_tail)
