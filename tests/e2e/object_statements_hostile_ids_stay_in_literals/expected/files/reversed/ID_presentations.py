prsnt__comment___ = 0
