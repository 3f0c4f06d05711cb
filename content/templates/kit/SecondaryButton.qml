import QtQuick
import Orvale

PushButton { tone: "teal" }
