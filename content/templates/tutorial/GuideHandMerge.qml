import Orvale

Node {
    name: "guideDrag"
    script: "GuideHandMerge"
    active: false

    GuideRing { id: startMark }
    GuideRing { id: endMark }
    Glove { id: hand }
}
