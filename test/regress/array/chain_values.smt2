; Values of the levels of one store chain, of an if-then-else over two of
; its levels and of a store over that: each covers every index it changes.
; OPTIONS: rewrite-level=0
; OPTIONS: rewrite-level=2
; EXPECT: sat
; EXPECT: (
; EXPECT: (s3 (store (store (store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0101) #b01 #b0010) #b10 #b0110) #b11 #b0011))
; EXPECT: (s2 (store (store (store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0101) #b01 #b0010) #b10 #b0110) #b11 #b0001))
; EXPECT: ((ite c s3 s1) (store (store (store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0101) #b01 #b0010) #b10 #b0110) #b11 #b0011))
; EXPECT: ((select s2 #b11) #b0001)
; EXPECT: ((store (ite c s2 s1) #b00 #x7) (store (store (store ((as const (Array (_ BitVec 2) (_ BitVec 4))) #b0111) #b01 #b0010) #b10 #b0110) #b11 #b0001))
; EXPECT: )
(set-logic QF_ABV)
(set-option :produce-models true)
(declare-const a (Array (_ BitVec 2) (_ BitVec 4)))
(declare-const c Bool)
(assert (= (select a #b00) #x5))
(assert (= (select a #b01) #x7))
(assert (= (select a #b10) #x6))
(assert (= (select a #b11) #x8))
(define-fun s1 () (Array (_ BitVec 2) (_ BitVec 4)) (store a #b11 #x1))
(define-fun s2 () (Array (_ BitVec 2) (_ BitVec 4)) (store s1 #b01 #x2))
(define-fun s3 () (Array (_ BitVec 2) (_ BitVec 4)) (store s2 #b11 #x3))
(assert c)
(check-sat)
(get-value (s3 s2 (ite c s3 s1) (select s2 #b11) (store (ite c s2 s1) #b00 #x7)))
