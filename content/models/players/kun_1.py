from _kun import kun

model = kun(look=0)
