from _junian import junian

model = junian(look=1)
